#pragma once

#include <algorithm>
#include <vector>

namespace chimewood {

namespace detail {
[[noreturn]] void indexFault(int index, int count);
}

/// A vector that is counted and indexed by `int`, and for which an index out of range is a fault.
template <class T>
class List : public std::vector<T> {
public:
    using std::vector<T>::vector;
    List(std::vector<T> items) : std::vector<T>(std::move(items)) {}

    int count() const { return static_cast<int>(this->size()); }
    bool hasIndex(int index) const { return index >= 0 && index < count(); }

    decltype(auto) operator[](int index) { return std::vector<T>::operator[](checked(index)); }
    decltype(auto) operator[](int index) const { return std::vector<T>::operator[](checked(index)); }
    decltype(auto) front() { return (*this)[0]; }
    decltype(auto) front() const { return (*this)[0]; }
    decltype(auto) back() { return (*this)[count() - 1]; }
    decltype(auto) back() const { return (*this)[count() - 1]; }
    void pop_back() {
        checked(count() - 1);
        std::vector<T>::pop_back();
    }

    /// The first position of `item`, or -1.
    int indexOf(const T& item) const {
        const auto found = std::find(this->begin(), this->end(), item);
        return found == this->end() ? -1 : static_cast<int>(found - this->begin());
    }
    bool contains(const T& item) const { return indexOf(item) >= 0; }

    /// Removes an item and returns it.
    T takeAt(int index) {
        T item = std::move((*this)[index]);
        this->erase(this->begin() + index);
        return item;
    }

private:
    int checked(int index) const {
        if (!hasIndex(index)) detail::indexFault(index, count());
        return index;
    }
};

}  // namespace chimewood
