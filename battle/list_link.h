#pragma once

// Intrusive doubly linked lists that always know where they are: a link is embedded in the
// object it stands for, a head in the object that owns the list. Who faces whom, which task a
// participant takes part in: linking and unlinking are a few pointer updates and allocate
// nothing.

template <typename Owner> class ListLink;

// The head of a list inside its owner.
template <typename Owner> class ListHead {
public:
    explicit ListHead(Owner* owner)
        : owner_(owner)
    {
    }
    ~ListHead() { detach_all(); }
    ListHead(const ListHead&) = delete;
    ListHead& operator=(const ListHead&) = delete;

    Owner* owner() const { return owner_; }
    ListLink<Owner>* first() const { return first_; }
    bool is_empty() const { return first_ == nullptr; }
    bool contains(const ListLink<Owner>& link) const { return link.list() == this; }
    int count() const
    {
        int n = 0;
        for (const ListLink<Owner>* link = first_; link != nullptr; link = link->next())
            ++n;
        return n;
    }
    // Every link leaves the list without its object being told.
    void detach_all()
    {
        ListLink<Owner>* link = first_;
        while (link != nullptr) {
            ListLink<Owner>* following = link->next_;
            link->next_ = nullptr;
            link->previous_ = nullptr;
            link->list_ = nullptr;
            link = following;
        }
        first_ = nullptr;
    }

private:
    friend class ListLink<Owner>;
    Owner* owner_;
    ListLink<Owner>* first_ = nullptr;
};

// A node that is in at most one list of owners of one type.
template <typename Owner> class ListLink {
public:
    ListLink() = default;
    ~ListLink() { relink(nullptr); }
    ListLink(const ListLink&) = delete;
    ListLink& operator=(const ListLink&) = delete;

    // Leaves the list it is in, then joins the given one at the front; none only leaves.
    void relink(ListHead<Owner>* list)
    {
        if (list_ != nullptr) {
            if (list_->first_ == this)
                list_->first_ = next_;
            if (previous_ != nullptr)
                previous_->next_ = next_;
            if (next_ != nullptr)
                next_->previous_ = previous_;
            next_ = nullptr;
            previous_ = nullptr;
            list_ = nullptr;
        }
        if (list == nullptr)
            return;
        next_ = list->first_;
        if (next_ != nullptr)
            next_->previous_ = this;
        list->first_ = this;
        list_ = list;
    }
    ListLink* link_to(ListHead<Owner>* list)
    {
        relink(list);
        return this;
    }
    // The owner of the list the link is in; none when it is in none.
    Owner* owner() const { return list_ != nullptr ? list_->owner_ : nullptr; }
    bool is_linked() const { return list_ != nullptr; }

    ListHead<Owner>* list() const { return list_; }
    ListLink* next() const { return next_; }
    ListLink* previous() const { return previous_; }

private:
    friend class ListHead<Owner>;
    ListLink* next_ = nullptr;
    ListLink* previous_ = nullptr;
    ListHead<Owner>* list_ = nullptr;
};

// The head of an owner that may be none, as the list operations take it.
template <typename Owner> ListHead<Owner>* list_of(Owner* owner)
{
    return owner != nullptr ? &owner->list() : nullptr;
}
