#pragma once
// The ground of the calendar's window tests: a fresh working directory with a
// parameter block, a fixed today, no message box that blocks, and the notes
// file written from a list of notes.

#include "base/core/ByteField.h"
#include "base/core/Clock.h"
#include "base/core/FileSystem.h"
#include "base/core/SharedState.h"
#include "calendar/core/NoteRecord.h"
#include "calendar/core/NotesFile.h"
#include "platform/MessageBox.h"
#include "tests/support/TempDir.h"

#include <QCoreApplication>
#include <QEvent>
#include <gtest/gtest.h>
#include <optional>
#include <string>
#include <vector>

namespace vantory::testing {

struct TestNote {
    Date date;
    std::int32_t flag;
    std::string text;
};

inline Bytes NotesFileOf(const std::vector<TestNote>& notes) {
    Bytes file;
    for (const TestNote& n : notes) {
        NoteRecord r;
        r.SetDate(n.date);
        r.SetFlag(n.flag);
        r.SetText(n.text);
        file.insert(file.end(), r.bytes.begin(), r.bytes.end());
    }
    return file;
}

class CalendarFixture : public ::testing::Test {
protected:
    explicit CalendarFixture(Date today) : clock_(MakeLocalTime(today.year, today.month, today.day)) {
        State() = SharedState{};
        EXPECT_EQ(Files().WriteNew("pelmoset", Bytes(1500, 0)), IoStatus::Ok);
    }
    ~CalendarFixture() override {
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        State() = SharedState{};
    }

    static void StoreNotes(const std::vector<TestNote>& notes) {
        ASSERT_EQ(Files().WriteNew(kNotesFile, NotesFileOf(notes)), IoStatus::Ok);
    }
    static Bytes Stored(const char* name = kNotesFile) { return Files().ReadAll(name).value_or(Bytes{}); }
    static std::int32_t NotesChanged() {
        const Bytes block = Stored("pelmoset");
        return block.size() == 1500 ? ReadInt32(block.data()) : -1;
    }
    static void SetNotesChanged(std::int32_t value) {
        Bytes block = Stored("pelmoset");
        WriteInt32(block.data(), value);
        ASSERT_EQ(Files().WriteNew("pelmoset", block), IoStatus::Ok);
    }

    TempDir dir_;
    FixedClock clock_;
    ScopedClock scopedClock_{clock_};
    // Reset by a test that needs the real box (driven by OwnedDialogDriver).
    std::optional<platform::MessageBoxRecorder> boxes_{std::in_place};
};

}  // namespace vantory::testing
