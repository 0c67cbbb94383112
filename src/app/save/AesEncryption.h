#pragma once

#include "app/Namespaces.h"

#include <string>
#include <string_view>

namespace Services::SaveLoadService
{

/// The cipher of the save files: Base64 of AES-256-CBC, with the key and IV of the build's settings. A key or IV that
/// does not fit the cipher is an InvalidOperation, both ways.
namespace AesEncryption
{
std::string Encrypt(std::string_view plainText);
/// A text that is not Base64, or was not made with this key, is a DataError.
std::string Decrypt(std::string_view cipherText);
}

}
