#pragma once

#include <cstdint>
#include <memory>

// A growable array of pointers that never shrinks. The items are the owner's;
// the list owns only its array.
class PointerList {
public:
    static constexpr uint32_t initial_capacity = 16;

    PointerList();
    ~PointerList() = default;
    PointerList(const PointerList&) = delete;
    PointerList& operator=(const PointerList&) = delete;

    // Appends at index count; a full array doubles first.
    void add(void* pointer);

    void* operator[](uint32_t i) const { return items_[i]; }
    uint32_t count() const { return count_; }
    uint32_t capacity() const { return capacity_; }

private:
    std::unique_ptr<void*[]> items_;
    uint32_t capacity_;
    uint32_t count_;
};
