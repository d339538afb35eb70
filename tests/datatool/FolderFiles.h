#pragma once
// A data folder's files as text, for the command tests: read through the
// program's file layer ("<missing>" when there is none) and written new.

#include "base/core/FileSystem.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <span>
#include <string>

namespace vantory::datatool {

inline std::string Read(const std::string& path) {
    const auto bytes = Files().ReadAll(path);
    return bytes ? std::string(bytes->begin(), bytes->end()) : std::string("<missing>");
}

inline void Write(const std::string& path, const std::string& text) {
    ASSERT_EQ(Files().WriteNew(path, std::span(reinterpret_cast<const std::uint8_t*>(text.data()), text.size())),
              IoStatus::Ok);
}

}  // namespace vantory::datatool
