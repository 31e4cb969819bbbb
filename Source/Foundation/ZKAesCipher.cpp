/*
 * Encrypts and decrypts whole buffers through OpenSSL's EVP interface, with one shared routine
 * whose flag picks the direction. The byte methods call it directly; the text methods wrap them,
 * encoding after encryption and decoding before decryption. No state outlives a call, and the
 * first step that fails ends it with its error.
 */
#include "ZKAesCipher.h"

#include "ZKBase64.h"

#include <openssl/evp.h>

#include <limits>
#include <memory>

namespace
{
std::span<const uint8_t> Bytes(std::string_view text)
{
    return {reinterpret_cast<const uint8_t*>(text.data()), text.size()};
}

engine::Result<std::vector<uint8_t>> Run(bool encrypt, std::span<const uint8_t> in,
                                         std::span<const uint8_t> key, std::span<const uint8_t> iv)
{
    // EVP_CipherInit_ex takes bare pointers with no lengths, so a shorter key or IV would be read
    // past its end.
    if (key.size() != ZKAesCipher::KeySize || iv.size() != ZKAesCipher::IvSize)
        return engine::MakeError("an AES-128 key and IV have 16 bytes each");
    // EVP counts in int; the margin of 32 keeps the padded output length within int as well.
    if (in.size() > static_cast<size_t>(std::numeric_limits<int>::max() - 32))
        return engine::MakeError("input too long for the text cipher");
    // Padding makes even an empty plain text one full block, so empty cipher text is refused while
    // empty plain text is accepted.
    if (!encrypt && (in.empty() || in.size() % 16 != 0))
        return engine::MakeError("cipher text is not a whole number of 16-byte blocks");

    std::unique_ptr<EVP_CIPHER_CTX, decltype(&EVP_CIPHER_CTX_free)> ctx(EVP_CIPHER_CTX_new(),
                                                                        &EVP_CIPHER_CTX_free);
    if (!ctx ||
        EVP_CipherInit_ex(ctx.get(), EVP_aes_128_cbc(), nullptr, key.data(), iv.data(), encrypt ? 1 : 0) != 1)
        return engine::MakeError("the AES cipher could not be set up");
    // Padding adds 1 to 16 bytes: 20 bytes of plain text become 32, and 16 also become 32.
    std::vector<uint8_t> out(in.size() + 16);
    int written = 0;
    int last = 0;
    if (EVP_CipherUpdate(ctx.get(), out.data(), &written, in.data(), static_cast<int>(in.size())) != 1)
        return engine::MakeError("AES failed");
    // Final writes behind Update's output. Decrypting 32 bytes that hold 20, Update holds back the
    // last block and gives 16, then Final checks the padding and gives 4.
    if (EVP_CipherFinal_ex(ctx.get(), out.data() + written, &last) != 1)
        return engine::MakeError(encrypt ? "AES failed" : "bad padding: wrong key or damaged cipher text");
    out.resize(static_cast<size_t>(written + last));
    return out;
}
} // namespace

engine::Result<std::vector<uint8_t>> ZKAesCipher::EncryptBytes(std::span<const uint8_t> plain,
                                                               std::span<const uint8_t> key,
                                                               std::span<const uint8_t> iv)
{
    return Run(true, plain, key, iv);
}

engine::Result<std::vector<uint8_t>> ZKAesCipher::DecryptBytes(std::span<const uint8_t> cipher,
                                                               std::span<const uint8_t> key,
                                                               std::span<const uint8_t> iv)
{
    return Run(false, cipher, key, iv);
}

engine::Result<std::string> ZKAesCipher::EncryptToBase64(std::string_view plain, std::string_view key,
                                                         std::string_view iv)
{
    auto cipher = EncryptBytes(Bytes(plain), Bytes(key), Bytes(iv));
    if (!cipher)
        return cipher.error();
    return ZKBase64::Encode(*cipher);
}

engine::Result<std::string> ZKAesCipher::DecryptFromBase64(std::string_view base64, std::string_view key,
                                                           std::string_view iv)
{
    auto cipher = ZKBase64::Decode(base64);
    if (!cipher)
        return cipher.error();
    auto plain = DecryptBytes(*cipher, Bytes(key), Bytes(iv));
    if (!plain)
        return plain.error();
    // Built from iterators, so zero bytes inside the plain text are kept.
    return std::string(plain->begin(), plain->end());
}
