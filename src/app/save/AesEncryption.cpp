/*
 * Turns save text into Base64 ciphertext and back. Both directions read the same key and IV from
 * BuildSettings, so a change to either makes existing saves unreadable.
 */
#include "app/save/AesEncryption.h"

#include "app/config/BuildSettings.h"
#include "engine/storage/Cipher.h"

namespace Services::SaveLoadService
{

using namespace engine;

namespace AesEncryption
{

static const std::string& Key()
{
    return BuildSettings::Instance().saveKey;
}

static const std::string& IV()
{
    return BuildSettings::Instance().saveIv;
}

std::string Encrypt(std::string_view plainText)
{
    return Base64::Encode(Aes::Encrypt(plainText, Key(), IV()));
}

std::string Decrypt(std::string_view cipherText)
{
    constexpr std::string_view byteOrderMark = "\xEF\xBB\xBF";
    std::string text = Aes::Decrypt(Base64::Decode(cipherText), Key(), IV());
    // The UTF-8 mark is three bytes that would otherwise reach the JSON parser ahead of the text.
    if (text.starts_with(byteOrderMark))
        text.erase(0, byteOrderMark.size());
    return text;
}

}

}
