/*
 * Implements the block cipher on a 32-byte state, with CBC chaining on top. The substitution
 * tables are computed at compile time from arithmetic in GF(2^8). Create is the way to get a keyed
 * object: it expands the key into fifteen 32-byte round keys, which the block calls then only
 * read. Decryption walks the same round keys backwards, so any change to a step or its order must
 * be mirrored in both directions.
 */
#include "ZKRijndael256.h"

#include <algorithm>
#include <string>

namespace
{
// Doubles x in GF(2^8). A bit shifted out of the byte is folded back in as 0x1B, so 0x80 gives
// 0x1B.
constexpr uint8_t XTime(uint8_t x)
{
    return static_cast<uint8_t>((x << 1) ^ ((x & 0x80u) ? 0x1Bu : 0u));
}

// Adds (by XOR) a doubled copy of a for each set bit of b. For 0x57 times 0x13, bits 0, 1 and 4
// select 0x57, 0xAE and 0x07, whose XOR is 0xFE.
constexpr uint8_t Mul(uint8_t a, uint8_t b)
{
    uint8_t r = 0;
    while (b != 0)
    {
        if (b & 1u)
            r ^= a;
        a = XTime(a);
        b >>= 1;
    }
    return r;
}

// Square and multiply: a few steps, so the tables stay within every
// compiler's compile-time evaluation limit.
constexpr uint8_t Pow(uint8_t x, int e)
{
    uint8_t r = 1;
    for (; e != 0; e >>= 1)
    {
        if (e & 1)
            r = Mul(r, x);
        x = Mul(x, x);
    }
    return r;
}

constexpr uint8_t Rotl(uint8_t x, int n)
{
    return static_cast<uint8_t>((x << n) | (x >> (8 - n)));
}

// S-box from its definition: multiplicative inverse in GF(2^8), then the affine map.
constexpr std::array<uint8_t, 256> MakeSBox()
{
    std::array<uint8_t, 256> box{};
    for (int x = 0; x < 256; ++x)
    {
        // x^254 is the inverse of x, and 0 for 0.
        const uint8_t inv = Pow(static_cast<uint8_t>(x), 254);
        // For x = 1 the inverse is 1; its rotations combine to 0x1F, and XOR with 0x63 gives 0x7C.
        // For x = 0 only the constant 0x63 remains.
        box[static_cast<size_t>(x)] =
            static_cast<uint8_t>(inv ^ Rotl(inv, 1) ^ Rotl(inv, 2) ^ Rotl(inv, 3) ^ Rotl(inv, 4) ^ 0x63u);
    }
    return box;
}

constexpr std::array<uint8_t, 256> kSBox = MakeSBox();

// Works because the S-box is a permutation: each slot is written exactly once. Since box[0] is
// 0x63, inv[0x63] is 0.
constexpr std::array<uint8_t, 256> MakeInverse(const std::array<uint8_t, 256>& box)
{
    std::array<uint8_t, 256> inv{};
    for (size_t i = 0; i < 256; ++i)
        inv[box[i]] = static_cast<uint8_t>(i);
    return inv;
}

constexpr std::array<uint8_t, 256> kInvSBox = MakeInverse(kSBox);

constexpr int Nb = 8;
// Row r of the state moves left by kShift[r] columns.
constexpr int kShift[4] = {0, 1, 3, 4};

using State = ZKRijndael256::Block; // byte (row r, column c) at r + 4c

void AddRoundKey(State& s, const uint8_t* key)
{
    for (size_t i = 0; i < s.size(); ++i)
        s[i] ^= key[i];
}

void SubBytes(State& s, const std::array<uint8_t, 256>& box)
{
    for (uint8_t& b : s)
        b = box[b];
}

void ShiftRows(State& s, bool inverse)
{
    // Reads come from a copy, because writing in place would overwrite bytes that later columns
    // still need.
    const State in = s;
    for (int r = 1; r < 4; ++r)
        for (int c = 0; c < Nb; ++c)
        {
            // Adding Nb keeps the left side of % from going negative: inverse row 3, column 0
            // reads column (0 - 4 + 8) % 8 = 4.
            const int from = inverse ? (c - kShift[r] + Nb) % Nb : (c + kShift[r]) % Nb;
            s[static_cast<size_t>(r + 4 * c)] = in[static_cast<size_t>(r + 4 * from)];
        }
}

void MixColumns(State& s, bool inverse)
{
    // The four factors form the first matrix row, and each further row is the previous one rotated
    // right by one. In both directions they XOR to 1, so a column of four equal bytes is
    // unchanged.
    const uint8_t m0 = inverse ? 0x0E : 0x02, m1 = inverse ? 0x0B : 0x03, m2 = inverse ? 0x0D : 0x01,
                  m3 = inverse ? 0x09 : 0x01;
    for (int c = 0; c < Nb; ++c)
    {
        uint8_t* col = &s[static_cast<size_t>(4 * c)];
        // All four inputs are saved first, since each output byte depends on all of them.
        const uint8_t a0 = col[0], a1 = col[1], a2 = col[2], a3 = col[3];
        col[0] = Mul(a0, m0) ^ Mul(a1, m1) ^ Mul(a2, m2) ^ Mul(a3, m3);
        col[1] = Mul(a0, m3) ^ Mul(a1, m0) ^ Mul(a2, m1) ^ Mul(a3, m2);
        col[2] = Mul(a0, m2) ^ Mul(a1, m3) ^ Mul(a2, m0) ^ Mul(a3, m1);
        col[3] = Mul(a0, m1) ^ Mul(a1, m2) ^ Mul(a2, m3) ^ Mul(a3, m0);
    }
}
} // namespace

engine::Result<ZKRijndael256> ZKRijndael256::Create(std::span<const uint8_t> key)
{
    const size_t nk = key.size() / 4;
    if (key.size() != 16 && key.size() != 24 && key.size() != 32)
        return engine::MakeError("a Rijndael key has 16, 24 or 32 bytes, not " + std::to_string(key.size()));

    ZKRijndael256 cipher;
    uint8_t* w = cipher.m_roundKeys.data();
    // 480 bytes of round keys make 120 words, whatever the key size; the key itself fills the
    // first nk.
    const size_t words = cipher.m_roundKeys.size() / 4;
    std::copy(key.begin(), key.end(), w);
    uint8_t rcon = 1;
    for (size_t i = nk; i < words; ++i)
    {
        uint8_t t[4] = {w[4 * i - 4], w[4 * i - 3], w[4 * i - 2], w[4 * i - 1]};
        if (i % nk == 0)
        {
            // Kept aside because t[0] is overwritten before the rotation needs it for t[3].
            const uint8_t first = t[0];
            t[0] = static_cast<uint8_t>(kSBox[t[1]] ^ rcon);
            t[1] = kSBox[t[2]];
            t[2] = kSBox[t[3]];
            t[3] = kSBox[first];
            // Computed as it goes because a 16-byte key uses 29 round constants; after 0x80 the
            // next is 0x1B.
            rcon = XTime(rcon);
        }
        else if (nk > 6 && i % nk == 4)
        {
            // Reached only with a 32-byte key (nk = 8), for words such as 12 and 20: substitution
            // without rotation or round constant.
            for (uint8_t& b : t)
                b = kSBox[b];
        }
        for (size_t j = 0; j < 4; ++j)
            w[4 * i + j] = static_cast<uint8_t>(w[4 * (i - nk) + j] ^ t[j]);
    }
    return cipher;
}

ZKRijndael256::Block ZKRijndael256::EncryptBlock(std::span<const uint8_t, BlockSize> in) const
{
    State s;
    std::copy(in.begin(), in.end(), s.begin());
    AddRoundKey(s, &m_roundKeys[0]);
    for (int round = 1; round <= Rounds; ++round)
    {
        SubBytes(s, kSBox);
        ShiftRows(s, false);
        // The last round has no column mixing; DecryptBlock skips it for the same round number.
        if (round != Rounds)
            MixColumns(s, false);
        AddRoundKey(s, &m_roundKeys[static_cast<size_t>(round) * BlockSize]);
    }
    return s;
}

ZKRijndael256::Block ZKRijndael256::DecryptBlock(std::span<const uint8_t, BlockSize> in) const
{
    State s;
    std::copy(in.begin(), in.end(), s.begin());
    for (int round = Rounds; round >= 1; --round)
    {
        // Each encryption round is undone from its end: key, mixing, shift, substitution. Removing
        // the key before the inverse mixing lets the round keys be used exactly as Create stored
        // them.
        AddRoundKey(s, &m_roundKeys[static_cast<size_t>(round) * BlockSize]);
        if (round != Rounds)
            MixColumns(s, true);
        ShiftRows(s, true);
        SubBytes(s, kInvSBox);
    }
    AddRoundKey(s, &m_roundKeys[0]);
    return s;
}

std::vector<uint8_t> ZKRijndael256::EncryptCbc(std::span<const uint8_t> plain,
                                               std::span<const uint8_t, BlockSize> iv) const
{
    // Between 1 and 32, never 0: 5 bytes get 27 bytes of value 27, and 32 bytes get a whole extra
    // block. The last byte therefore tells how much to remove.
    const size_t pad = BlockSize - plain.size() % BlockSize;
    std::vector<uint8_t> out(plain.begin(), plain.end());
    out.insert(out.end(), pad, static_cast<uint8_t>(pad));
    Block chain;
    std::copy(iv.begin(), iv.end(), chain.begin());
    for (size_t off = 0; off < out.size(); off += BlockSize)
    {
        // chain holds the IV for the first block and the previous cipher block afterwards.
        for (size_t i = 0; i < BlockSize; ++i)
            chain[i] ^= out[off + i];
        chain = EncryptBlock(chain);
        std::copy(chain.begin(), chain.end(), out.begin() + static_cast<std::ptrdiff_t>(off));
    }
    return out;
}

engine::Result<std::vector<uint8_t>> ZKRijndael256::DecryptCbc(std::span<const uint8_t> cipher,
                                                               std::span<const uint8_t, BlockSize> iv) const
{
    // Rejecting empty input here is also what makes out.back() valid below.
    if (cipher.empty() || cipher.size() % BlockSize != 0)
        return engine::MakeError("cipher text is not a whole number of 32-byte blocks");
    std::vector<uint8_t> out(cipher.size());
    Block chain;
    std::copy(iv.begin(), iv.end(), chain.begin());
    for (size_t off = 0; off < cipher.size(); off += BlockSize)
    {
        const auto block = cipher.subspan(off).first<BlockSize>();
        const Block plain = DecryptBlock(block);
        for (size_t i = 0; i < BlockSize; ++i)
            out[off + i] = static_cast<uint8_t>(plain[i] ^ chain[i]);
        // The next block is chained to this cipher block, not to the decrypted text.
        std::copy(block.begin(), block.end(), chain.begin());
    }
    const uint8_t pad = out.back();
    // The range is checked before the loop, so the backward index stays inside the last block. A
    // final byte of 3 passes only if the last three bytes are all 3.
    bool ok = pad >= 1 && pad <= BlockSize;
    for (size_t i = 0; ok && i < pad; ++i)
        ok = out[out.size() - 1 - i] == pad;
    if (!ok)
        return engine::MakeError("bad padding: wrong password or damaged cipher text");
    out.resize(out.size() - pad);
    return out;
}
