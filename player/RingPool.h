#pragma once
#include <memory>

// A fixed pool handed out in ring order: built all at once on first use, every element's node marked
// dead, and kept until exit. The index moves before use, so the first element taken is element 1;
// an element still in flight is simply taken again.
template <class T>
class RingPool {
public:
    using Prepare = void (*)(T&);

    explicit RingPool(int size, Prepare prepare = nullptr) : size_(size), prepare_(prepare) {}

    T& next()
    {
        build();
        index_ = (index_ + 1) % size_;
        return items_[index_];
    }

    void build()
    {
        if (items_)
            return;
        items_.reset(new T[size_]);
        for (int i = 0; i < size_; ++i) {
            items_[i].getNode()->dead = 1;
            if (prepare_)
                prepare_(items_[i]);
        }
    }

    bool isBuilt() const { return items_ != nullptr; }
    int size() const { return size_; }
    int index() const { return index_; }
    T& operator[](int i) { return items_[i]; }

    // Tests start every case from the same ring position.
    void rewind() { index_ = 0; }

private:
    int size_;
    Prepare prepare_;
    int index_ = 0;
    std::unique_ptr<T[]> items_;
};
