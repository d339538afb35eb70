#pragma once
// Something wrong with one item of an import file, or with the input as a
// whole: where it is (card, row, event or line), the field, and what.

#include <string>
#include <vector>

namespace vantory::datatool {

struct InputProblem {
    std::string where;  // "card 3 (line 17)"; empty for the input as a whole
    std::string field;  // "email"; empty when it is not about one field
    std::string what;

    bool operator==(const InputProblem&) const = default;
};

using InputProblems = std::vector<InputProblem>;

// "card 3 (line 17): email: 120 characters, at most 99"
std::string Describe(const InputProblem& problem);

}  // namespace vantory::datatool
