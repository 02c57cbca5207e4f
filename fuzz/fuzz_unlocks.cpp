// content/unlocks/day<N>.json: the unlock entries of a day.
#include "content/unlocks/UnlockList.h"
#include "fuzz/FuzzSupport.h"

#include <set>

// Parses the text as one day's list and checks only the entries that were kept.
extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  const content::UnlockList list = content::UnlockList::Parse(fuzz::Text(data, size), "day4.json");
  fuzz::ExpectMistakesNameTheFile(list.Errors(), "day4.json");
  fuzz::Expect(list.Records().size() <= content::UnlockList::kMaxEntries, "more entries than the bound");
  std::set<std::string> names;
  for (const content::UnlockRecord& record : list.Records()) {
    // The insert reports false in its second member when the name is already in the set.
    fuzz::Expect(names.insert(record.name).second, "an entry listed twice");
    // Being shown and unlocked together is allowed: 3 and 3 passes, 4 and 3 does not. An unlock
    // below 1 is ruled out by the same chain.
    fuzz::Expect(record.showFrom >= 1 && record.showFrom <= record.unlockAt, "an entry shown after its unlock");
  }
  return 0;
}
