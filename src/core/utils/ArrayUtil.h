#pragma once

#include <algorithm>
#include <cstddef>
#include <functional>
#include <type_traits>
#include <vector>

#include "platform/value/Value.h"

/// List operations that several models and screens share. Records, being `Ref`s, compare by identity.
namespace velmor::ArrayUtil {

/// Comparators of a whole-number field, descending and ascending: below 0 when `a` goes first, 0 for a tie.
int sortStrings(const platform::Value& a, const platform::Value& b);
int sortStrings2(const platform::Value& a, const platform::Value& b);

/// Drawn evenly from 0 to `count` - 1 with the loop's random source.
std::size_t randomIndex(std::size_t count);

template <class T>
bool contains(const std::vector<T>& list, const std::type_identity_t<T>& item) {
    return std::find(list.begin(), list.end(), item) != list.end();
}

template <class T>
struct AddDel {
    std::vector<T> add;
    std::vector<T> del;
};

/// What joined, in the new list's order, and what left, in the old list's.
template <class T>
AddDel<T> getAddDel(const std::vector<T>& oldList, const std::vector<T>& newList) {
    AddDel<T> change{newList, oldList};
    std::erase_if(change.add, [&](const T& item) { return contains(oldList, item); });
    std::erase_if(change.del, [&](const T& item) { return contains(newList, item); });
    return change;
}

/// Removes the first occurrence, if there is one.
template <class T>
void removeItem(std::vector<T>& list, const std::type_identity_t<T>& item) {
    if (const auto found = std::find(list.begin(), list.end(), item); found != list.end()) list.erase(found);
}

/// The first record whose `property` (a member, or a function of the record) loosely equals `value`, or null.
template <class Pointer, class Property>
Pointer checkProperty(const std::vector<Pointer>& list, Property property, const platform::Value& value) {
    for (const Pointer& record : list) {
        if (platform::Value(std::invoke(property, *record)) == value) return record;
    }
    return nullptr;
}

/// `count` items without repeats, in the order drawn. A list that has no more than that comes back as it is.
template <class T>
std::vector<T> randomGet(std::vector<T> list, std::size_t count) {
    if (count >= list.size()) return list;
    std::vector<T> drawn;
    while (drawn.size() < count) {
        const auto pick = list.begin() + randomIndex(list.size());
        drawn.push_back(std::move(*pick));
        list.erase(pick);
    }
    return drawn;
}

/// Shuffles in place.
template <class T>
std::vector<T>& randomSort(std::vector<T>& list) {
    for (std::size_t left = list.size(); left > 1; --left) std::swap(list[left - 1], list[randomIndex(left)]);
    return list;
}

/// Each distinct value once, where it first occurs.
template <class T>
std::vector<T> deWeight(const std::vector<T>& list) {
    std::vector<T> distinct;
    for (const T& item : list) {
        if (!contains(distinct, item)) distinct.push_back(item);
    }
    return distinct;
}

}  // namespace velmor::ArrayUtil
