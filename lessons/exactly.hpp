#pragma once
// A fixed number of items that a record must give every one of: a std::array
// filled from a shorter list would take the missing items as empty ones, where
// Exactly<T, N> made from fewer than N items does not compile.
#include <array>
#include <cstddef>
#include <utility>

namespace zeb {

namespace detail {

template <typename T, typename Indices>
class ExactlyOf;

template <typename T, std::size_t... I>
class ExactlyOf<T, std::index_sequence<I...>> {
    template <std::size_t>
    using Item = T;

public:
    // One parameter per item: {a, b, c} with one item too few or too many is an error.
    constexpr ExactlyOf(Item<I>... items) : items_{std::move(items)...} {}

    static constexpr std::size_t size() { return sizeof...(I); }
    constexpr T& operator[](std::size_t i) { return items_[i]; }
    constexpr const T& operator[](std::size_t i) const { return items_[i]; }
    constexpr const T& back() const { return items_.back(); }
    constexpr auto begin() { return items_.begin(); }
    constexpr auto end() { return items_.end(); }
    constexpr auto begin() const { return items_.begin(); }
    constexpr auto end() const { return items_.end(); }

private:
    std::array<T, sizeof...(I)> items_;
};

}  // namespace detail

template <typename T, std::size_t N>
using Exactly = detail::ExactlyOf<T, std::make_index_sequence<N>>;

}  // namespace zeb
