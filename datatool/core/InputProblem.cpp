/*
 * Joins place, field and text with colons, dropping an empty place or field with its colon.
 */
#include "datatool/core/InputProblem.h"

namespace vantory::datatool {

std::string Describe(const InputProblem& problem) {
    std::string s;
    if (!problem.where.empty()) s += problem.where + ": ";
    if (!problem.field.empty()) s += problem.field + ": ";
    return s + problem.what;
}

}  // namespace vantory::datatool
