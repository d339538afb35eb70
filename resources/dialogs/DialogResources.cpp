#include "resources/dialogs/DialogResource.h"

#include <array>

namespace vantory {

extern const DialogResource kDialog890;
extern const DialogResource kDialog900;

const DialogResource* FindDialogResource(int id) {
    static constexpr std::array<const DialogResource*, 2> kAll{&kDialog890, &kDialog900};
    for (const DialogResource* resource : kAll)
        if (resource->id == id) return resource;
    return nullptr;
}

}  // namespace vantory
