/*
 * Wraps OpenSSL for Base64 and AES-256-CBC, with strings as byte buffers. Encrypt and Decrypt both
 * go through RunCipher and differ in its last argument. Output strings are made large enough for
 * OpenSSL first and cut to the real length afterwards.
 */
#include "engine/storage/Cipher.h"

#include "engine/core/Error.h"
#include "engine/core/Strings.h"

#include <openssl/evp.h>

#include <memory>

namespace engine
{

namespace
{

const unsigned char* Bytes(std::string_view text)
{
    return reinterpret_cast<const unsigned char*>(text.data());
}

unsigned char* Buffer(std::string& text)
{
    return reinterpret_cast<unsigned char*>(text.data());
}

std::string RunCipher(std::string_view input, std::string_view key, std::string_view iv, bool encrypt)
{
    // OpenSSL gets bare pointers to these two and reads a fixed number of bytes, so a shorter
    // string would be read past its end.
    if (key.size() != Aes::KeySize || iv.size() != Aes::IvSize)
        throw InvalidOperation("AES-256 needs a key of 32 bytes and an IV of 16");

    const std::unique_ptr<EVP_CIPHER_CTX, void (*)(EVP_CIPHER_CTX*)> context(EVP_CIPHER_CTX_new(), EVP_CIPHER_CTX_free);
    // Padding adds 1 to 16 bytes, so one spare block is enough: 16 bytes of plain text give 32.
    std::string output(input.size() + Aes::IvSize, '\0');
    int body = 0, tail = 0;
    if (!EVP_CipherInit_ex(context.get(), EVP_aes_256_cbc(), nullptr, Bytes(key), Bytes(iv), encrypt) ||
        !EVP_CipherUpdate(context.get(), Buffer(output), &body, Bytes(input), int(input.size())) ||
        !EVP_CipherFinal_ex(context.get(), Buffer(output) + body, &tail))
        throw DataError("The cipher text has a wrong length or padding");
    output.resize(body + tail);
    return output;
}

}

std::string Base64::Encode(std::string_view bytes)
{
    // Four digits for each three bytes begun, and one more for the zero that OpenSSL appends. For
    // 4 bytes that is 6 / 3 * 4 + 1 = 9, cut to 8 below.
    std::string text((bytes.size() + 2) / 3 * 4 + 1, '\0');
    text.resize(EVP_EncodeBlock(Buffer(text), Bytes(bytes), int(bytes.size())));
    return text;
}

std::string Base64::Decode(std::string_view text)
{
    std::string digits(text);
    std::erase_if(digits, [](char c) { return Strings::WhiteSpace.find(c) != std::string_view::npos; });

    // OpenSSL lets '=' pass anywhere and '-' at the end, and counts the padding as bytes.
    const size_t padding = digits.size() - std::min(digits.find('='), digits.size());
    std::string bytes(digits.size(), '\0');
    const int size = EVP_DecodeBlock(Buffer(bytes), Bytes(digits), int(digits.size()));
    // Padding is counted from the first '=' to the end, so "A=BC" fails with 3 and "AB=C" because
    // its last digit is no '='.
    if (size < int(padding) || digits.size() % 4 != 0 || digits.ends_with('-') || padding > 2 ||
        (padding > 0 && digits.back() != '='))
        throw DataError("The text is not Base64");
    // "TQ==" decodes to 3 bytes with a padding of 2, which leaves the single byte "M".
    bytes.resize(size - padding);
    return bytes;
}

std::string Aes::Encrypt(std::string_view plain, std::string_view key, std::string_view iv)
{
    return RunCipher(plain, key, iv, true);
}

std::string Aes::Decrypt(std::string_view cipher, std::string_view key, std::string_view iv)
{
    return RunCipher(cipher, key, iv, false);
}

}
