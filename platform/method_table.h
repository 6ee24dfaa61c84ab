// Named methods of a component: the one table through which upward messages, animation events,
// button bindings made by scenes and named timed calls reach component code.
#pragma once

#include <functional>
#include <initializer_list>
#include <string>
#include <string_view>
#include <type_traits>
#include <unordered_map>
#include <utility>
#include <variant>

class Component;

// The single optional argument a named call can carry.
using MethodArg = std::variant<std::monostate, int, float, std::string>;

class MethodTable {
  public:
    using Fn = std::function<void(Component&, const MethodArg&)>;

    MethodTable() = default;
    MethodTable(std::initializer_list<std::pair<const std::string, Fn>> entries) : fns_(entries) {}

    // An entry made at run time (a table built from a list of names); it replaces one of the
    // same name.
    MethodTable& Add(std::string name, Fn fn) {
        fns_.insert_or_assign(std::move(name), std::move(fn));
        return *this;
    }
    // A derived table starts from its base's entries; its own entries win.
    MethodTable& Inherit(const MethodTable& base) {
        for (auto& [name, fn] : base.fns_) fns_.emplace(name, fn);
        return *this;
    }
    const Fn* Find(std::string_view name) const {
        auto it = fns_.find(std::string(name));
        return it == fns_.end() ? nullptr : &it->second;
    }

  private:
    std::unordered_map<std::string, Fn> fns_;
};

namespace methods_detail {
template <class A>
A Take(const MethodArg& arg) {
    using T = std::decay_t<A>;
    if constexpr (std::is_same_v<T, std::string>) {
        if (auto* s = std::get_if<std::string>(&arg)) return *s;
        return {};
    } else if constexpr (std::is_same_v<T, float>) {
        if (auto* f = std::get_if<float>(&arg)) return *f;
        if (auto* i = std::get_if<int>(&arg)) return static_cast<float>(*i);
        return 0.0f;
    } else {
        // ints, bools and enums travel as int
        if (auto* i = std::get_if<int>(&arg)) return static_cast<T>(*i);
        if (auto* f = std::get_if<float>(&arg)) return static_cast<T>(static_cast<int>(*f));
        return static_cast<T>(0);
    }
}
}  // namespace methods_detail

// Wraps a member function of no or one argument as a table entry.
template <class T>
MethodTable::Fn Method(void (T::*fn)()) {
    return [fn](Component& c, const MethodArg&) { (static_cast<T&>(c).*fn)(); };
}
template <class T, class A>
MethodTable::Fn Method(void (T::*fn)(A)) {
    return [fn](Component& c, const MethodArg& arg) {
        (static_cast<T&>(c).*fn)(methods_detail::Take<A>(arg));
    };
}
