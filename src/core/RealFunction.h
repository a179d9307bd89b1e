#pragma once
// TRealFunction: a real function of one real variable bound to an object. It is a non-owning
// reference (an object pointer and a plain function pointer), so passing and calling it never
// allocates; the referenced callable must outlive every call.
#include <concepts>
#include <type_traits>

#include "core/Extended.h"

namespace orvelta {

class TRealFunction {
 public:
  template <class F>
  requires(!std::is_same_v<std::remove_cvref_t<F>, TRealFunction> && !std::is_function_v<F> &&
           std::is_invocable_r_v<Extended, const F&, double>) TRealFunction(const F& callable)
  noexcept  // NOLINT: implicit by design, like a function_ref
      : object_(&callable), call_([](const void* object, double x) -> Extended {
          return (*static_cast<const F*>(object))(x);
        }) {}

  // A plain function needs no object: it is called through the second pointer.
  TRealFunction(Extended (*function)(double)) noexcept  // NOLINT: implicit by design
      : object_(nullptr), plain_(function), call_(nullptr) {}

  Extended operator()(double x) const { return call_ ? call_(object_, x) : plain_(x); }

 private:
  const void* object_;
  Extended (*plain_)(double) = nullptr;
  Extended (*call_)(const void*, double);
};

}  // namespace orvelta
