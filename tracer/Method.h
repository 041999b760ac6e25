#pragma once

namespace vantorel {

// A method of some object as a (code, object) pair: the form in which the
// window hands its callbacks to the tracer. A call costs one indirect jump,
// binding allocates nothing, and the tracer need not know the window's class.
template <typename Signature>
struct Method;

template <typename Result, typename... Args>
struct Method<Result(Args...)> {
    Result (*Code)(void* object, Args... args) = nullptr;
    void* Object = nullptr;

    Result operator()(Args... args) const { return Code(Object, args...); }

    // The member function `member` of `object`, which must outlive every call.
    template <auto member, typename Class>
    static Method Bind(Class& object) {
        return {
            [](void* self, Args... args) -> Result { return (static_cast<Class*>(self)->*member)(args...); },
            const_cast<void*>(static_cast<const void*>(&object))};
    }
};

}  // namespace vantorel
