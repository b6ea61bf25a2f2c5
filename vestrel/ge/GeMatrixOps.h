// Square-matrix helpers shared by the 2D and 3D transformation matrices.
#pragma once

#include <cmath>
#include <utility>

namespace GeMatrixOps {

// The diagonal test fills the array in place, and invert starts its result from this.
template <int N> void setIdentity(double (&m)[N][N]) {
    for (int r = 0; r < N; ++r)
        for (int c = 0; c < N; ++c)
            m[r][c] = r == c ? 1.0 : 0.0;
}

// The product is gathered in a local array and copied out last, so out may be the same array as a
// or b.
template <int N>
void multiply(const double (&a)[N][N], const double (&b)[N][N], double (&out)[N][N]) {
    double result[N][N];
    for (int r = 0; r < N; ++r) {
        for (int c = 0; c < N; ++c) {
            double sum = 0.0;
            for (int k = 0; k < N; ++k)
                sum += a[r][k] * b[k][c];
            result[r][c] = sum;
        }
    }
    for (int r = 0; r < N; ++r)
        for (int c = 0; c < N; ++c)
            out[r][c] = result[r][c];
}

// Gauss-Jordan elimination with partial pivoting; false (out untouched) when a pivot falls
// below tol relative to the matrix's largest entry.
template <int N> bool invert(const double (&m)[N][N], double (&out)[N][N], double tol) {
    double a[N][N];
    double inv[N][N];
    double largest = 0.0;
    for (int r = 0; r < N; ++r) {
        for (int c = 0; c < N; ++c) {
            a[r][c] = m[r][c];
            largest = std::fmax(largest, std::fabs(m[r][c]));
        }
    }
    // inv goes through the same row operations as a, so once a has been reduced to the identity,
    // inv holds the inverse.
    setIdentity(inv);
    if (largest == 0.0)
        return false;
    for (int col = 0; col < N; ++col) {
        int pivot = col;
        for (int r = col + 1; r < N; ++r)
            if (std::fabs(a[r][col]) > std::fabs(a[pivot][col]))
                pivot = r;
        // The limit scales with the matrix: with tol 1e-10 and a largest entry of 1000, a pivot of
        // 1e-8 is refused. A zero pivot is refused even at tol 0, so it never reaches the division
        // below.
        if (std::fabs(a[pivot][col]) <= tol * largest)
            return false;
        for (int c = 0; c < N; ++c) {
            std::swap(a[col][c], a[pivot][c]);
            std::swap(inv[col][c], inv[pivot][c]);
        }
        const double scale = 1.0 / a[col][col];
        for (int c = 0; c < N; ++c) {
            a[col][c] *= scale;
            inv[col][c] *= scale;
        }
        // Rows above the pivot are cleared as well as those below, so no back substitution is
        // needed.
        for (int r = 0; r < N; ++r) {
            if (r == col || a[r][col] == 0.0)
                continue;
            // Copied first, since the loop overwrites a[r][col] when c reaches col.
            const double factor = a[r][col];
            for (int c = 0; c < N; ++c) {
                a[r][c] -= factor * a[col][c];
                inv[r][c] -= factor * inv[col][c];
            }
        }
    }
    // Writing out only now also lets a matrix be inverted into itself.
    for (int r = 0; r < N; ++r)
        for (int c = 0; c < N; ++c)
            out[r][c] = inv[r][c];
    return true;
}

// Elimination brings a copy to upper triangular form; the determinant is the product of the
// pivots, negated once per row swap. For rows (0, 2) and (3, 4) the swap gives -1, then the pivots
// 3 and 2 make it -6.
template <int N> double determinant(const double (&m)[N][N]) {
    double a[N][N];
    for (int r = 0; r < N; ++r)
        for (int c = 0; c < N; ++c)
            a[r][c] = m[r][c];
    double det = 1.0;
    for (int col = 0; col < N; ++col) {
        int pivot = col;
        for (int r = col + 1; r < N; ++r)
            if (std::fabs(a[r][col]) > std::fabs(a[pivot][col]))
                pivot = r;
        // Unlike invert, this test is exact and takes no tolerance.
        if (a[pivot][col] == 0.0)
            return 0.0;
        if (pivot != col) {
            for (int c = 0; c < N; ++c)
                std::swap(a[col][c], a[pivot][c]);
            det = -det;
        }
        det *= a[col][col];
        for (int r = col + 1; r < N; ++r) {
            const double factor = a[r][col] / a[col][col];
            for (int c = col; c < N; ++c)
                a[r][c] -= factor * a[col][c];
        }
    }
    return det;
}

// Starting at r + 1 swaps each pair once; a full inner loop would swap it back.
template <int N> void transpose(double (&m)[N][N]) {
    for (int r = 0; r < N; ++r)
        for (int c = r + 1; c < N; ++c)
            std::swap(m[r][c], m[c][r]);
}

template <int N> bool equal(const double (&a)[N][N], const double (&b)[N][N], double tol) {
    for (int r = 0; r < N; ++r)
        for (int c = 0; c < N; ++c)
            if (std::fabs(a[r][c] - b[r][c]) > tol)
                return false;
    return true;
}

} // namespace GeMatrixOps
