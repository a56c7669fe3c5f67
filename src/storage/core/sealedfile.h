#pragma once
// Sealed project files: the classic file bytes (packed and enciphered, cipher.h) wrapped in
// authenticated encryption, so that only the user's key reads them and any change is noticed.
//
// Layout (integers little-endian):
//   0  magic "QLRSEAL" 0x1A                       8 bytes
//   8  format version (1)                           2
//  10  algorithm (1: Argon2id, XChaCha20-Poly1305)  2
//  12  Argon2id operations limit                    4
//  16  Argon2id memory limit in bytes               8
//  24  salt                                        16
//  40  nonce                                       24
//  64  key check: keyed hash of bytes 0..63        16
//  80  header checksum: plain hash of bytes 0..79  16
//  96  the classic bytes, encrypted                 n
//  96+n authentication tag                         16
// The header is the additional data of the encryption. The plain checksum tells a damaged
// header from a wrong key; the key check tells a wrong key from a damaged body, which the tag
// refuses.
#include <QByteArray>
#include <QString>
#include <array>
#include <cstdint>
#include <memory>
#include <optional>

namespace storage {

constexpr int kSealHeaderSize = 96;
constexpr int kSealTagSize = 16;
constexpr std::uint16_t kSealVersion = 1;
using SealSalt = std::array<std::uint8_t, 16>;

// The work of deriving the keys; stored in every file, so files written with other limits
// still read.
struct SealLimits {
    std::uint32_t ops = 0;
    std::uint64_t mem = 0; // bytes
    bool operator==(const SealLimits&) const = default;
};
// The limits the editor writes with: Argon2id's interactive limits.
SealLimits interactiveSealLimits();
// Whether a file's limits are taken: at least Argon2id's minimum, at most 16 passes and 256 MiB
// (four times the editor's own), so that a crafted header cannot make opening it exhaust the
// machine; the header's plain checksum does not stop anyone from writing one.
bool acceptableSealLimits(SealLimits limits);

// The keys derived from a user key for one salt and limits, in locked memory that is wiped when
// the object goes.
class SealKey {
  public:
    // With a new random salt; nothing when the derivation cannot get its memory.
    static std::optional<SealKey> derive(const QByteArray& userKey, SealLimits limits);
    static std::optional<SealKey> derive(const QByteArray& userKey, const SealSalt& salt,
                                         SealLimits limits);
    const SealSalt& salt() const { return salt_; }
    SealLimits limits() const { return limits_; }
    // Whether the keys were derived from `userKey`.
    bool belongsTo(const QByteArray& userKey) const;

    struct Material;

  private:
    struct Wipe {
        void operator()(Material* m) const;
    };
    SealKey(const SealSalt& salt, SealLimits limits, std::unique_ptr<Material, Wipe> material);
    friend QByteArray sealBytes(const QByteArray&, const SealKey&);
    friend struct Unsealer;
    SealSalt salt_;
    SealLimits limits_;
    std::unique_ptr<Material, Wipe> material_;
};

// True when the file begins as a sealed file does, also with its magic damaged in a byte or two
// or cut inside it; a classic file practically never does.
bool looksSealed(const QByteArray& fileBytes);

// The sealed form of `inner` under `key`, with a new random nonce.
QByteArray sealBytes(const QByteArray& inner, const SealKey& key);

enum class UnsealStatus { Ok, WrongKey, Damaged, UnknownVersion, NoMemory };
struct Unsealed {
    UnsealStatus status = UnsealStatus::Damaged;
    QByteArray inner; // the classic bytes when Ok
    QString why;      // for Damaged: what is wrong, in the interface language
    int version = 0;  // for UnknownVersion
};
// Checks and decrypts a sealed file. `known` is a key derived before: it is used instead of a
// new derivation when the file's salt and limits are its own.
Unsealed unsealBytes(const QByteArray& fileBytes, const QByteArray& userKey,
                     const SealKey* known = nullptr);

// Overwrites the bytes of `secret` with zeros when it holds them alone, and empties it.
void wipeBytes(QByteArray& secret);

} // namespace storage
