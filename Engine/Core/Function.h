#pragma once

#include <cstddef>
#include <new>
#include <type_traits>
#include <utility>

#include "Engine/Core/Fatal.h"

namespace Engine {

template <typename Signature, std::size_t Capacity = 96>
class Function;

/// A callable stored inline (never on the heap), so callbacks cost no allocation during play.
/// A lambda whose captures do not fit is a compile error; enlarge Capacity where that happens.
/// Calling an empty Function that returns void does nothing; one that returns a value stops.
template <typename R, typename... Args, std::size_t Capacity>
class Function<R(Args...), Capacity> {
public:
    Function() = default;
    Function(std::nullptr_t) {}

    template <typename F, typename = std::enable_if_t<!std::is_same_v<std::decay_t<F>, Function>>>
    Function(F&& f) {  // NOLINT: implicit on purpose, lambdas pass straight in
        using Stored = std::decay_t<F>;
        static_assert(sizeof(Stored) <= Capacity, "callback captures too much for Engine::Function");
        static_assert(alignof(Stored) <= alignof(std::max_align_t), "callback is over-aligned");
        static_assert(std::is_copy_constructible_v<Stored>, "callback must be copyable");
        new (storage) Stored(std::forward<F>(f));
        ops = &OpsFor<Stored>::table;
    }

    Function(const Function& other) { CopyFrom(other); }
    Function& operator=(const Function& other) {
        if (this != &other) {
            Reset();
            CopyFrom(other);
        }
        return *this;
    }
    Function& operator=(std::nullptr_t) {
        Reset();
        return *this;
    }
    ~Function() { Reset(); }

    explicit operator bool() const { return ops != nullptr; }

    R operator()(Args... args) const {
        if (ops == nullptr) {
            if constexpr (std::is_void_v<R>) {
                return;
            } else {
                KIV_FATAL("Engine::Function: called empty with a result expected");
            }
        }
        return ops->invoke(const_cast<unsigned char*>(storage), std::forward<Args>(args)...);
    }

    void Reset() {
        if (ops != nullptr) ops->destroy(storage);
        ops = nullptr;
    }

private:
    struct Ops {
        R (*invoke)(void*, Args&&...);
        void (*copy)(void* to, const void* from);
        void (*destroy)(void*);
    };

    template <typename Stored>
    struct OpsFor {
        static R Invoke(void* p, Args&&... args) {
            return (*static_cast<Stored*>(p))(std::forward<Args>(args)...);
        }
        static void Copy(void* to, const void* from) { new (to) Stored(*static_cast<const Stored*>(from)); }
        static void Destroy(void* p) { static_cast<Stored*>(p)->~Stored(); }
        static constexpr Ops table{&Invoke, &Copy, &Destroy};
    };

    void CopyFrom(const Function& other) {
        if (other.ops != nullptr) {
            other.ops->copy(storage, other.storage);
            ops = other.ops;
        }
    }

    alignas(std::max_align_t) unsigned char storage[Capacity];
    const Ops* ops = nullptr;
};

/// The callback kind taken by Show, Hide, sequence steps and advertising calls.
using Action = Function<void()>;
/// A smaller callback, for one that another callback carries along (an Action capturing
/// `this` and a NestedAction still fits).
using NestedAction = Function<void(), 64>;

}  // namespace Engine
