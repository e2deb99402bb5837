#pragma once

namespace engine {

// A set of callables as one, for std::visit: a visit over a variant compiles
// only when the set takes every alternative, so none is forgotten.
template <class... Fs>
struct Overloaded : Fs... {
  using Fs::operator()...;
};
template <class... Fs>
Overloaded(Fs...) -> Overloaded<Fs...>;

}  // namespace engine
