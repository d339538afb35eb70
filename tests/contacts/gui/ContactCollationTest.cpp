// The list's collation under the system's locale, C and POSIX included.
#include "contacts/gui/ContactCollation.h"

#include <QLocale>
#include <gtest/gtest.h>

#include <memory>
#include <string>

namespace vantory {
namespace {

class DefaultLocale {
public:
    explicit DefaultLocale(const QLocale& locale) { QLocale::setDefault(locale); }
    ~DefaultLocale() { QLocale::setDefault(previous_); }
    DefaultLocale(const DefaultLocale&) = delete;
    DefaultLocale& operator=(const DefaultLocale&) = delete;

private:
    // Initialized before the constructor's body runs, so it holds the default that was in force
    // before setDefault.
    QLocale previous_;
};

// Comparing raw bytes would fail here: 0xC9 and the lower-case 'a' (0x61) both lie above 'Z'
// (0x5A). Compare takes slot numbers, and a negative result puts the first one earlier.
TEST(ContactCollation, AccentedNamesSortAmongTheirLettersInEveryLocale) {
    auto reg = std::make_unique<ContactRegister>();
    const std::string names[] = {"Zoe", "\xC9mile", "adam", "Eve"};  // Windows-1252: É
    for (int i = 0; i < 4; ++i) reg->Slot(i).texts[ContactField::Person] = names[i];
    for (const QLocale& locale : {QLocale::c(), QLocale(QStringLiteral("POSIX")), QLocale(QLocale::French)}) {
        SCOPED_TRACE(locale.name().toStdString());
        // Set before the collation is built, and put back at the end of each pass.
        const DefaultLocale scoped(locale);
        const ContactCollation collation(*reg, {0, 1, 2, 3}, ContactField::Person);
        EXPECT_LT(collation.Compare(ContactField::Person, 1, 0), 0);  // Émile before Zoe
        EXPECT_LT(collation.Compare(ContactField::Person, 2, 1), 0);  // adam before Émile
        EXPECT_LT(collation.Compare(ContactField::Person, 1, 3), 0);  // Émile before Eve
    }
}

}  // namespace
}  // namespace vantory
