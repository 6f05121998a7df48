#!/usr/bin/env python3
"""How far the coil formula L = D N^2 0.001 / (l/D + 0.44) lies from the
exact inductance of a current sheet (Nagaoka's coefficient from the complete
elliptic integrals, computed with the arithmetic-geometric mean).

For a ratio x = l/D the two formulas differ only by the factor
    10 x / ((x + 0.44) pi^2 K_N(x)),
since the current sheet gives L = pi^2 1e-4 N^2 D^2 K_N / l (µH, mm).

    python3 tools/coil_formula_accuracy.py
"""
import math


def complete_elliptic(k):
    """K(k) and E(k) by the arithmetic-geometric mean."""
    a, b = 1.0, math.sqrt(1 - k * k)
    total, power = 0.5 * k * k, 1.0
    for _ in range(60):
        a, b, c = (a + b) / 2, math.sqrt(a * b), (a - b) / 2
        power *= 2
        total += power * c * c / 2
        if abs(c) < 1e-16:
            break
    big_k = math.pi / (2 * a)
    return big_k, big_k * (1 - total)


def nagaoka(x):
    k = 1 / math.sqrt(1 + x * x)
    kp = x / math.sqrt(1 + x * x)
    big_k, big_e = complete_elliptic(k)
    return 4 / (3 * math.pi * kp) * ((kp * kp) / (k * k) * (big_k - big_e) + big_e - k)


def main():
    assert abs(nagaoka(1.0) - 0.6884) < 1e-4  # the tabulated coefficient at l = D
    print("l/D     formula vs current sheet")
    for x in (0.05, 0.1, 0.2, 0.3, 0.4, 0.5, 0.7, 1, 2, 5, 10):
        error = 10 * x / ((x + 0.44) * math.pi ** 2 * nagaoka(x)) - 1
        print(f"{x:<6}  {100 * error:+.1f} %")


if __name__ == "__main__":
    main()
