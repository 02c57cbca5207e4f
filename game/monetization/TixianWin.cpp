/*
 * Fills and runs the cash-out window. Show writes the balance, user number and threshold texts on
 * each opening, and the buttons are subscribed only while the window is enabled. The help button
 * is the one with several steps: it takes a host from the channel settings, has HelpPageUrl check
 * it and build the address, and opens the page only if that succeeds.
 */
#include "game/monetization/TixianWin.h"

#include "channel/CoreManager.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "engine/ui/Toggle.h"
#include "game/monetization/HongbaoData.h"
#include "game/monetization/HongbaoFloatTips.h"

#include <fmt/format.h>

#include <algorithm>
#include <cctype>
#include <string_view>

namespace game::HongbaoStarter {

namespace {

// Percent-encodes everything but the unreserved characters, byte by byte (so UTF-8 survives).
std::string UrlEncoded(std::string_view text) {
  std::string out;
  // Bytes are read as unsigned, so those from 0x80 up give plain two-digit codes: 0xE7 becomes
  // %E7, and a space becomes %20.
  for (const unsigned char c : text) {
    const bool unreserved = (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z') || (c >= '0' && c <= '9') ||
                            c == '-' || c == '_' || c == '.' || c == '~';
    if (unreserved) {
      out += static_cast<char>(c);
    } else {
      out += fmt::format("%{:02X}", c);
    }
  }
  return out;
}

// Letters, digits, dots and hyphens, and a port after one colon: nothing that could move the
// address to another host, path or scheme.
bool IsPlainHost(std::string_view host) {
  const auto colon = host.find(':');
  // Without a colon, find returns npos and substr takes the whole text as the name.
  const std::string_view name = host.substr(0, colon);
  const auto hostChar = [](unsigned char c) { return std::isalnum(c) || c == '.' || c == '-'; };
  if (name.empty() || !std::all_of(name.begin(), name.end(), hostChar)) return false;
  if (colon == std::string_view::npos) return true;
  // Everything after the first colon must be digits: "host:8443" passes, while "host:" has an
  // empty port and "host:1:2" fails on its second colon.
  const std::string_view port = host.substr(colon + 1);
  return !port.empty() && port.size() <= 5 &&
         std::all_of(port.begin(), port.end(), [](unsigned char c) { return std::isdigit(c); });
}

}  // namespace

void TixianWin::OnEnable() {
  if (btnClose) btnClose->onClick.Add(this, &TixianWin::OnClick_ButtonClose);
  if (btnSugg) btnSugg->onClick.Add(this, &TixianWin::OnClick_ButtonSugg);
  if (btnDesc) btnDesc->onClick.Add(this, &TixianWin::OnClick_ButtonDesc);
  if (btnTixian) btnTixian->onClick.Add(this, &TixianWin::OnClick_ButtonTixian);
}

void TixianWin::OnDisable() {
  if (btnClose) btnClose->onClick.Remove(this, &TixianWin::OnClick_ButtonClose);
  if (btnSugg) btnSugg->onClick.Remove(this, &TixianWin::OnClick_ButtonSugg);
  if (btnDesc) btnDesc->onClick.Remove(this, &TixianWin::OnClick_ButtonDesc);
  if (btnTixian) btnTixian->onClick.Remove(this, &TixianWin::OnClick_ButtonTixian);
}

void TixianWin::Show(BackAction back) {
  // The base class takes over the back action here, so back must not be used after this line.
  HongbaoUI::Show(std::move(back));
  if (txtAmount) txtAmount->SetText(AmountText(HongbaoData::inst().hongbaoAmount));
  if (txtUserId) txtUserId->SetText("用户ID：" + channel::CoreManager::GetLsn());
  // Selects the amount toggle again on each opening, whatever state it was left in.
  if (btnJine) btnJine->SetIsOn(true);
  if (txtTixianJine) txtTixianJine->SetText(ThresholdText(HongbaoData::TIXIAN_CASH));
  if (txtDesc) txtDesc->SetText(fmt::format("余额满{}即可提现", ThresholdText(HongbaoData::TIXIAN_CASH)));
}

void TixianWin::OnClick_ButtonClose() { Hide(true); }

void TixianWin::OnClick_ButtonSugg() { channel::CoreManager::OpenFeedback(); }

void TixianWin::OnClick_ButtonDesc() {
  const std::string host = channel::CoreManager::GetCashOutHelpHost();
  // HelpPageUrl would refuse an empty host as well; testing it here gives a missing setting its
  // own log message.
  if (host.empty()) {
    engine::Log::Warning("cash-out help: no help host in the channel settings; no page opened");
    return;
  }
  const std::optional<std::string> url = HelpPageUrl(host, channel::CoreManager::GetAppid());
  if (!url) {
    // The debug format quotes and escapes the host, so stray blanks or control characters are
    // visible in the log.
    engine::Log::Warning("cash-out help: the help host {:?} is not a host name; no page opened", host);
    return;
  }
  channel::CoreManager::OpenActivityWeb(*url, kHelpTitle);
}

void TixianWin::OnClick_ButtonTixian() {
  // The tip is shown without comparing the balance with the threshold.
  HongbaoFloatTips::Show(fmt::format("余额不足{}", ThresholdText(HongbaoData::TIXIAN_CASH)), kTipSeconds);
}

std::optional<std::string> TixianWin::HelpPageUrl(const std::string& host, const std::string& appid) {
  // The host enters the address unencoded, so it has to pass this check first. The app id is
  // encoded instead: "a&b" becomes "a%26b" and cannot add a second query parameter.
  if (!IsPlainHost(host)) return std::nullopt;
  return fmt::format("https://{}{}?appid={}", host, kHelpPath, UrlEncoded(appid));
}

std::string TixianWin::ThresholdText(float yuan) {
  std::string number = fmt::format("{:.2f}", yuan);
  // 30 gives "30.00", then "30.", and the next line drops the dot. The two decimals guarantee a
  // dot, which stops the erasing before the zero of "30"; 0.5 ends as "0.5".
  number.erase(number.find_last_not_of('0') + 1);
  if (number.back() == '.') number.pop_back();
  return number + "元";
}

}  // namespace game::HongbaoStarter
