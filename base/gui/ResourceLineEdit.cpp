/*
 * Filters a one-line edit with a validator that compares the whole proposed text with what
 * AcceptedInsertion keeps of it.
 */
#include "base/gui/ResourceLineEdit.h"

#include <QValidator>

namespace vantory {
namespace {

class StorableText final : public QValidator {
public:
    StorableText(const EditRules& rules, QObject* parent) : QValidator(parent), rules_(rules) {}

    State validate(QString& input, int& /*pos*/) const override {
        // An empty result differs from every input, so a refusal is Invalid as well, and QLineEdit
        // then drops the change.
        return AcceptedInsertion(input, 0, rules_) == input ? Acceptable : Invalid;
    }

private:
    EditRules rules_;
};

}  // namespace

ResourceLineEdit::ResourceLineEdit(const EditRules& rules, QWidget* parent) : QLineEdit(parent) {
    EditRules oneLine = rules;
    oneLine.lineBreaks = false;
    setValidator(new StorableText(oneLine, this));
    if (rules.limit > 0) setMaxLength(rules.limit);
}

}  // namespace vantory
