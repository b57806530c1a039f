#pragma once

// A fixed list of field descriptions of different types, for the tables that
// describe a record's fields once (its stored form, its JSON form).
//
//   static constexpr auto fields = FieldList {
//       field<&Tag::id>(1, "id"),
//       field<&Tag::name>(2, "name"),
//   };
//
// It does what those tables asked of std::tuple (walk every field in order,
// take one by position or by type, count them) at a fraction of the compile
// cost: a std::tuple of a hundred distinct types instantiates its converting
// constructors' constraints for every element against every other, in every
// file that includes the table. Here each field is one base class holding one
// value, and the list is built by one constructor.

#include <cstddef>
#include <utility>

namespace fieldlist {

template<std::size_t I, class F> struct Slot
{
    F value;
};

template<class Indices, class... Fs> struct Slots;

template<std::size_t... Is, class... Fs> struct Slots<std::index_sequence<Is...>, Fs...> : Slot<Is, Fs>...
{
    constexpr explicit Slots(const Fs &...fs)
        : Slot<Is, Fs> { fs }...
    {
    }

    template<class G> constexpr void forEach(G &&g) const
    {
        (g(static_cast<const Slot<Is, Fs> &>(*this).value), ...);
    }
};

template<std::size_t I, class F> constexpr const F &byIndex(const Slot<I, F> &slot)
{
    return slot.value;
}

template<class F, std::size_t I> constexpr const F &byType(const Slot<I, F> &slot)
{
    return slot.value;
}

} // namespace fieldlist

template<class... Fs> struct FieldList : fieldlist::Slots<std::index_sequence_for<Fs...>, Fs...>
{
    static constexpr std::size_t size = sizeof...(Fs);

    constexpr FieldList(const Fs &...fs)
        : fieldlist::Slots<std::index_sequence_for<Fs...>, Fs...>(fs...)
    {
    }

    // The field at position I.
    template<std::size_t I> constexpr const auto &at() const { return fieldlist::byIndex<I>(*this); }
    // The one field of type F.
    template<class F> constexpr const F &of() const { return fieldlist::byType<F>(*this); }
};

template<class... Fs> FieldList(Fs...) -> FieldList<Fs...>;

namespace fieldlist {

template<class... As, class... Bs, std::size_t... I, std::size_t... J>
constexpr FieldList<As..., Bs...> joinAt(const FieldList<As...> &a, const FieldList<Bs...> &b,
    std::index_sequence<I...>, std::index_sequence<J...>)
{
    return FieldList<As..., Bs...>(a.template at<I>()..., b.template at<J>()...);
}

} // namespace fieldlist

// The fields of every list given, in order.
template<class... As> constexpr FieldList<As...> joinFields(const FieldList<As...> &a)
{
    return a;
}

template<class... As, class... Bs, class... Rest>
constexpr auto joinFields(const FieldList<As...> &a, const FieldList<Bs...> &b, const Rest &...rest)
{
    return joinFields(
        fieldlist::joinAt(a, b, std::index_sequence_for<As...> {}, std::index_sequence_for<Bs...> {}),
        rest...);
}
