// The mathematical functions of the C library, on the floating-point unit's own instructions.

#include <cstdint>

namespace {

// From here on every double is a whole number.
constexpr double kNoFraction = 4503599627370496.0;

long double Log2(long double x) {
  long double result = 0;
  asm("fyl2x" : "=t"(result) : "0"(x), "u"(1.0L) : "st(1)");
  return result;
}

long double Exp2(long double x) {
  long double whole = 0;
  long double result = 0;
  asm("frndint" : "=t"(whole) : "0"(x));
  asm("f2xm1" : "=t"(result) : "0"(x - whole));
  asm("fscale" : "=t"(result) : "0"(result + 1), "u"(whole));
  return result;
}

}  // namespace

extern "C" {

double trunc(double x) {
  return __builtin_fabs(x) < kNoFraction ? static_cast<double>(static_cast<int64_t>(x)) : x;
}

double floor(double x) { return trunc(x) > x ? trunc(x) - 1 : trunc(x); }

double ceil(double x) { return -floor(-x); }

double round(double x) {
  const double whole = trunc(x);
  return __builtin_fabs(x - whole) < 0.5 ? whole : whole + __builtin_copysign(1, x);
}

long lround(double x) { return static_cast<long>(round(x)); }

double modf(double x, double* whole) {
  *whole = trunc(x);
  return x - *whole;
}

double fmod(double x, double y) { return x - trunc(x / y) * y; }

double sqrt(double x) {
  asm("sqrtsd %0, %0" : "+x"(x));
  return x;
}

double hypot(double x, double y) { return sqrt(x * x + y * y); }

double sin(double x) {
  asm("fsin" : "+t"(x));
  return x;
}

double cos(double x) {
  asm("fcos" : "+t"(x));
  return x;
}

void sincos(double x, double* sine, double* cosine) {
  *sine = sin(x);
  *cosine = cos(x);
}

double atan2(double y, double x) {
  asm("fpatan" : "+t"(x) : "u"(y) : "st(1)");
  return x;
}

double pow(double x, double y) {
  if (y == 0) return 1;
  if (x == 0) return 0;
  const auto magnitude = static_cast<double>(Exp2(y * Log2(__builtin_fabs(x))));
  return x < 0 && fmod(y, 2) != 0 ? -magnitude : magnitude;
}

double frexp(double x, int* exponent) {
  *exponent = 0;
  if (x == 0) return 0;
  double power = 0;
  asm("fxtract" : "=t"(x), "=u"(power) : "0"(x));
  *exponent = static_cast<int>(power) + 1;
  return x / 2;
}

float floorf(float x) { return static_cast<float>(floor(x)); }
float ceilf(float x) { return static_cast<float>(ceil(x)); }
float roundf(float x) { return static_cast<float>(round(x)); }
long lroundf(float x) { return lround(x); }
float sqrtf(float x) { return static_cast<float>(sqrt(x)); }
float hypotf(float x, float y) { return static_cast<float>(hypot(x, y)); }
float sinf(float x) { return static_cast<float>(sin(x)); }
float cosf(float x) { return static_cast<float>(cos(x)); }

void sincosf(float x, float* sine, float* cosine) {
  *sine = sinf(x);
  *cosine = cosf(x);
}

}  // extern "C"
