#pragma once
// What every fuzz target of a reader shares: the input as text and the promises a reader makes
// about its mistakes, checked so that a broken promise stops the run like a crash. The log stays
// quiet in every target, or it would print every mistake of every input.
#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace fuzz {

std::string_view Text(const std::uint8_t* data, std::size_t size);
// Aborts with `what` unless `holds`; libFuzzer keeps the input that did it.
void Expect(bool holds, std::string_view what);
// Each mistake names the file first and fits on a line; `fileName` is what the reader was given.
void ExpectMistakesNameTheFile(const std::vector<std::string>& mistakes, std::string_view fileName);
// The shipped content folder, for targets that check against the real catalogue and boxes.
std::string ContentFolder();

}  // namespace fuzz
