/*
 * Appends pointers to an array that doubles when full, 16 to 32 to 64, so few adds have to copy.
 */
#include "render/assets/pointer_list.h"

#include <algorithm>

PointerList::PointerList()
    : items_(new void*[initial_capacity])
    , capacity_(initial_capacity)
    , count_(0)
{
}

void PointerList::add(void* pointer)
{
    if (count_ == capacity_) {
        const uint32_t grown = capacity_ * 2;
        std::unique_ptr<void*[]> items(new void*[grown]);
        // Must come before the move below, which frees the old array.
        std::copy(items_.get(), items_.get() + count_, items.get());
        items_ = std::move(items);
        capacity_ = grown;
    }
    items_[count_++] = pointer;
}
