/*
 * Finds a dialog by its resource number in a table of addresses; a new dialog needs a declaration
 * and an entry here.
 */
#include "resources/dialogs/DialogResource.h"

#include <array>

namespace vantory {

extern const DialogResource kDialog501;
extern const DialogResource kDialog890;
extern const DialogResource kDialog900;
extern const DialogResource kDialog910;
extern const DialogResource kDialog1201;

const DialogResource* FindDialogResource(int id) {
    // The size must match the entries: a spare slot would hold null, which the loop dereferences.
    static constexpr std::array<const DialogResource*, 5> kAll{&kDialog501, &kDialog890, &kDialog900, &kDialog910,
                                                               &kDialog1201};
    for (const DialogResource* resource : kAll)
        if (resource->id == id) return resource;
    return nullptr;
}

}  // namespace vantory
