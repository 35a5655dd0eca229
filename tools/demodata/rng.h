#pragma once
// A small random generator whose sequence is the same on every platform and
// compiler (the standard distributions are not), so that a seed always
// gives the same data folder. Every league, cup and picture draws from a
// stream of its own, derived from the seed and a tag, so the order in which
// threads run them changes nothing.

#include <cmath>
#include <cstdint>
#include <string_view>

namespace zelkor::demodata {

inline uint64_t splitmix(uint64_t& x) {
  uint64_t z = (x += 0x9E3779B97F4A7C15ull);
  z = (z ^ (z >> 30)) * 0xBF58476D1CE4E5B9ull;
  z = (z ^ (z >> 27)) * 0x94D049BB133111EBull;
  return z ^ (z >> 31);
}

// A stable hash of a tag, to derive independent streams.
inline uint64_t tagHash(std::string_view tag) {
  uint64_t h = 1469598103934665603ull;
  for (unsigned char c : tag) h = (h ^ c) * 1099511628211ull;
  return h;
}

class Rng {
 public:
  explicit Rng(uint64_t seed) {
    uint64_t x = seed;
    for (auto& v : s_) v = splitmix(x);
  }
  Rng(uint64_t seed, std::string_view tag, uint64_t extra = 0)
      : Rng(seed ^ tagHash(tag) ^ (extra * 0xD1B54A32D192ED03ull)) {}

  uint64_t next() {  // xoshiro256**
    const uint64_t result = rotl(s_[1] * 5, 7) * 9;
    const uint64_t t = s_[1] << 17;
    s_[2] ^= s_[0];
    s_[3] ^= s_[1];
    s_[1] ^= s_[2];
    s_[0] ^= s_[3];
    s_[2] ^= t;
    s_[3] = rotl(s_[3], 45);
    return result;
  }
  // [0, 1)
  double uniform() { return double(next() >> 11) * 0x1.0p-53; }
  double uniform(double lo, double hi) { return lo + (hi - lo) * uniform(); }
  // 0 .. n-1
  int below(int n) { return n <= 1 ? 0 : int((next() >> 33) % uint64_t(n)); }
  int between(int lo, int hi) { return lo + below(hi - lo + 1); }
  bool chance(double p) { return uniform() < p; }
  // Standard normal (Box-Muller on our own uniforms; the pair's second
  // value is dropped to keep the stream simple).
  double normal() {
    double u1 = uniform();
    if (u1 < 1e-300) u1 = 1e-300;
    const double u2 = uniform();
    return std::sqrt(-2.0 * std::log(u1)) * std::cos(6.283185307179586 * u2);
  }
  double normal(double mean, double sd) { return mean + sd * normal(); }
  // Poisson by inversion; fine for the small means of football counts.
  int poisson(double lambda) {
    if (lambda <= 0) return 0;
    if (lambda > 60) {
      const int v = int(std::lround(normal(lambda, std::sqrt(lambda))));
      return v < 0 ? 0 : v;
    }
    double p = std::exp(-lambda), cdf = p;
    const double u = uniform();
    int k = 0;
    while (u > cdf && k < 200) {
      ++k;
      p *= lambda / k;
      cdf += p;
    }
    return k;
  }
  int binomial(int n, double p) {
    int k = 0;
    for (int i = 0; i < n; ++i) k += chance(p) ? 1 : 0;
    return k;
  }
  template <class V> void shuffle(V& v) {
    for (int i = int(v.size()) - 1; i > 0; --i) {
      const int j = below(i + 1);
      using std::swap;
      swap(v[size_t(i)], v[size_t(j)]);
    }
  }

 private:
  static uint64_t rotl(uint64_t x, int k) { return (x << k) | (x >> (64 - k)); }
  uint64_t s_[4];
};

}  // namespace zelkor::demodata
