#pragma once

#include <memory>
#include <type_traits>
#include <utility>

// A non-owning reference to a callable, so that the templates of the JSON
// headers can hand their per-type work to non-template code in the .cpp files.
// It must not outlive the callable it refers to.
template<class Signature> class FunctionRef;

template<class R, class... Args> class FunctionRef<R(Args...)>
{
public:
    template<class F, class = std::enable_if_t<!std::is_same_v<std::decay_t<F>, FunctionRef>>>
    FunctionRef(F &&f) noexcept
        : m_object(const_cast<void *>(static_cast<const void *>(std::addressof(f))))
        , m_call([](void *object, Args... args) -> R {
            return (*static_cast<std::add_pointer_t<std::remove_reference_t<F>>>(object))(
                std::forward<Args>(args)...);
        })
    {
    }

    R operator()(Args... args) const { return m_call(m_object, std::forward<Args>(args)...); }

private:
    void *m_object;
    R (*m_call)(void *, Args...);
};
