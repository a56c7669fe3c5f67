/*
 * Seals classic project bytes in an authenticated container and opens it again. A user key, a salt
 * and limits go through Argon2id into a SealKey, whose first half encrypts the body and whose
 * second half keys the check in the header. Sealing fills the header front to back, because each
 * later hash and the encryption cover the bytes before them. Unsealing goes through the same
 * fields in an order that tells damage, an unknown version, excessive limits, a wrong key and a
 * changed body apart, and puts the slow derivation after the cheap checks.
 */
#include "storage/core/sealedfile.h"

#include <QCoreApplication>
#include <QtEndian>
#include <cstddef>
#include <cstring>
#include <sodium.h>

namespace storage {

namespace {

// Spelled as single characters so that there is no terminating zero and sizeof gives exactly 8.
constexpr char kMagic[8] = {'Q', 'L', 'R', 'S', 'E', 'A', 'L', '\x1a'};
constexpr std::uint16_t kAlgorithm = 1;
constexpr int kKeySize = 32;
constexpr int kHashSize = 16;
// Each of these two offsets is also the number of bytes hashed into that field: the checksum at 80
// covers bytes 0 to 79, the key check included.
constexpr int kKeyCheckAt = 64;
constexpr int kChecksumAt = 80;

// The header layout uses fixed offsets, so these sizes must hold: a 24-byte nonce at 40 ends at
// 64, just where the key check starts.
static_assert(crypto_pwhash_SALTBYTES == std::tuple_size_v<SealSalt>);
static_assert(crypto_aead_xchacha20poly1305_ietf_NPUBBYTES == 24);
static_assert(crypto_aead_xchacha20poly1305_ietf_ABYTES == kSealTagSize);
static_assert(crypto_aead_xchacha20poly1305_ietf_KEYBYTES == kKeySize);

void ensureSodium() {
    // sodium_init returns 1 when the library is already initialised, so only a negative result is
    // a failure. The static runs it once, even with several threads.
    static const bool ready = sodium_init() >= 0;
    if (!ready)
        qFatal("libsodium could not be initialised");
}

const unsigned char* bytes(const QByteArray& b) {
    return reinterpret_cast<const unsigned char*>(b.constData());
}

// data() detaches a shared array first, so writing through this pointer leaves other copies
// unchanged.
unsigned char* bytes(QByteArray& b) {
    return reinterpret_cast<unsigned char*>(b.data());
}

QString translated(const char* text) {
    return QCoreApplication::translate("ProjectFile", text);
}

Unsealed damaged(const QString& why) {
    Unsealed u;
    u.status = UnsealStatus::Damaged;
    u.why = why;
    return u;
}

} // namespace

// The order of the fields matters: derive writes 64 bytes starting at `data`, and the second 32
// must land in `check`.
struct SealKey::Material {
    unsigned char data[kKeySize];   // encrypts the classic bytes
    unsigned char check[kKeySize];  // keys the key check of the header
    unsigned char owner[kHashSize]; // the user key hashed under `check`
};
// One derivation fills `data` and `check` together.
static_assert(offsetof(SealKey::Material, check) == kKeySize);

namespace {

void ownerHash(unsigned char* out, const QByteArray& userKey, const unsigned char* check) {
    crypto_generichash(out, kHashSize, bytes(userKey), std::uint64_t(userKey.size()), check,
                       kKeySize);
}

} // namespace

// Recomputes the stored hash from the given key, which avoids keeping the user key itself and
// costs far less than a new derivation.
bool SealKey::belongsTo(const QByteArray& userKey) const {
    unsigned char hash[kHashSize];
    ownerHash(hash, userKey, material_->check);
    return sodium_memcmp(hash, material_->owner, kHashSize) == 0;
}

void SealKey::Wipe::operator()(Material* m) const {
    sodium_free(m); // wipes before it frees
}

SealKey::SealKey(const SealSalt& salt, SealLimits limits, std::unique_ptr<Material, Wipe> material)
    : salt_(salt), limits_(limits), material_(std::move(material)) {}

SealLimits interactiveSealLimits() {
    return {crypto_pwhash_argon2id_OPSLIMIT_INTERACTIVE,
            crypto_pwhash_argon2id_MEMLIMIT_INTERACTIVE};
}

// derive and sealBytes do not apply these bounds themselves, so a file sealed with limits outside
// them would be refused on opening.
bool acceptableSealLimits(SealLimits limits) {
    return limits.ops >= crypto_pwhash_argon2id_OPSLIMIT_MIN && limits.ops <= 16 &&
           limits.mem >= crypto_pwhash_argon2id_MEMLIMIT_MIN &&
           limits.mem <= crypto_pwhash_argon2id_MEMLIMIT_MODERATE;
}

std::optional<SealKey> SealKey::derive(const QByteArray& userKey, SealLimits limits) {
    ensureSodium();
    SealSalt salt;
    randombytes_buf(salt.data(), salt.size());
    return derive(userKey, salt, limits);
}

std::optional<SealKey> SealKey::derive(const QByteArray& userKey, const SealSalt& salt,
                                       SealLimits limits) {
    ensureSodium();
    // The unique_ptr owns the memory from here on, so the early return after a failed derivation
    // wipes and frees it too.
    std::unique_ptr<Material, Wipe> material(
        static_cast<Material*>(sodium_malloc(sizeof(Material))));
    if (!material)
        return std::nullopt;
    if (crypto_pwhash(material->data, 2 * kKeySize, userKey.constData(),
                      std::uint64_t(userKey.size()), salt.data(), limits.ops, size_t(limits.mem),
                      crypto_pwhash_ALG_ARGON2ID13) != 0)
        return std::nullopt;
    // Must follow the derivation, since `check` is the key of this hash.
    ownerHash(material->owner, userKey, material->check);
    return SealKey(salt, limits, std::move(material));
}

bool looksSealed(const QByteArray& fileBytes) {
    const qsizetype n = std::min<qsizetype>(fileBytes.size(), sizeof kMagic);
    if (n < 4)
        return false;
    // A full 8-byte start may differ in two places, but three make it unsealed; a file cut to 4 to
    // 7 bytes must match exactly, so "QLRSE" passes.
    int differing = 0;
    for (qsizetype i = 0; i < n; ++i)
        differing += fileBytes[i] != kMagic[i];
    return n == qsizetype(sizeof kMagic) ? differing <= 2 : differing == 0;
}

QByteArray sealBytes(const QByteArray& inner, const SealKey& key) {
    ensureSodium();
    // The buffer starts uninitialised, so the steps below must fill every byte; a new header field
    // needs its own write.
    QByteArray file(kSealHeaderSize + inner.size() + kSealTagSize, Qt::Uninitialized);
    char* h = file.data();
    std::memcpy(h, kMagic, sizeof kMagic);
    qToLittleEndian<std::uint16_t>(kSealVersion, h + 8);
    qToLittleEndian<std::uint16_t>(kAlgorithm, h + 10);
    qToLittleEndian<std::uint32_t>(key.limits().ops, h + 12);
    qToLittleEndian<std::uint64_t>(key.limits().mem, h + 16);
    std::memcpy(h + 24, key.salt().data(), key.salt().size());
    auto* u = reinterpret_cast<unsigned char*>(h);
    // One SealKey may seal many files, and a nonce must not repeat under the same key, so each
    // call draws a new one.
    randombytes_buf(u + 40, 24);
    crypto_generichash(u + kKeyCheckAt, kHashSize, u, kKeyCheckAt, key.material_->check, kKeySize);
    // Comes after the key check, which it covers, and before the encryption, which authenticates
    // the whole header.
    crypto_generichash(u + kChecksumAt, kHashSize, u, kChecksumAt, nullptr, 0);
    unsigned long long written = 0;
    crypto_aead_xchacha20poly1305_ietf_encrypt(u + kSealHeaderSize, &written, bytes(inner),
                                               std::uint64_t(inner.size()), u, kSealHeaderSize,
                                               nullptr, u + 40, key.material_->data);
    Q_ASSERT(written == std::uint64_t(inner.size() + kSealTagSize));
    return file;
}

// A struct rather than a free function because SealKey names it as a friend, which opens material_
// to it.
struct Unsealer {
    static Unsealed run(const QByteArray& file, const QByteArray& userKey, const SealKey* known) {
        ensureSodium();
        const auto* u = bytes(file);
        const QString cut =
            translated(QT_TRANSLATE_NOOP("ProjectFile", "защищённый файл обрывается"));
        if (file.size() < kSealHeaderSize)
            return damaged(cut);
        unsigned char sum[kHashSize];
        crypto_generichash(sum, kHashSize, u, kChecksumAt, nullptr, 0);
        // Checked before any field is interpreted, so a damaged version number is reported as
        // damage and not as an unknown version.
        if (std::memcmp(u, kMagic, sizeof kMagic) != 0 ||
            sodium_memcmp(sum, u + kChecksumAt, kHashSize) != 0)
            return damaged(translated(QT_TRANSLATE_NOOP(
                "ProjectFile", "заголовок защищённого файла повреждён или изменён")));
        const char* h = file.constData();
        const int version = qFromLittleEndian<std::uint16_t>(h + 8);
        if (version != kSealVersion || qFromLittleEndian<std::uint16_t>(h + 10) != kAlgorithm) {
            Unsealed v;
            v.status = UnsealStatus::UnknownVersion;
            v.version = version;
            return v;
        }
        const SealLimits limits{qFromLittleEndian<std::uint32_t>(h + 12),
                                qFromLittleEndian<std::uint64_t>(h + 16)};
        if (!acceptableSealLimits(limits))
            return damaged(translated(QT_TRANSLATE_NOOP(
                "ProjectFile", "заголовок защищённого файла требует недопустимых затрат памяти "
                               "или времени")));
        // Keeps the sizes below from going negative: the smallest file is 96 + 16 = 112 bytes and
        // holds an empty body.
        if (file.size() < kSealHeaderSize + kSealTagSize)
            return damaged(cut);
        SealSalt salt;
        std::memcpy(salt.data(), h + 24, salt.size());
        std::optional<SealKey> derived;
        const SealKey* key = known;
        // The known key is reused only if salt, limits and user key all match; belongsTo comes
        // last because it has to compute a hash.
        if (!key || key->salt() != salt || key->limits() != limits || !key->belongsTo(userKey)) {
            derived = SealKey::derive(userKey, salt, limits);
            if (!derived) {
                Unsealed m;
                m.status = UnsealStatus::NoMemory;
                return m;
            }
            key = &*derived;
        }
        unsigned char check[kHashSize];
        crypto_generichash(check, kHashSize, u, kKeyCheckAt, key->material_->check, kKeySize);
        if (sodium_memcmp(check, u + kKeyCheckAt, kHashSize) != 0) {
            Unsealed w;
            w.status = UnsealStatus::WrongKey;
            return w;
        }
        Unsealed ok;
        const qsizetype sealedSize = file.size() - kSealHeaderSize;
        // The plain size is the file without header and tag: 1112 bytes give a sealed size of 1016
        // and 1000 bytes of content.
        ok.inner.resize(sealedSize - kSealTagSize);
        unsigned long long plain = 0;
        if (crypto_aead_xchacha20poly1305_ietf_decrypt(
                bytes(ok.inner), &plain, nullptr, u + kSealHeaderSize, std::uint64_t(sealedSize), u,
                kSealHeaderSize, u + 40, key->material_->data) != 0)
            return damaged(translated(QT_TRANSLATE_NOOP(
                "ProjectFile",
                "содержимое защищённого файла повреждено, изменено или обрывается")));
        ok.status = UnsealStatus::Ok;
        return ok;
    }
};

Unsealed unsealBytes(const QByteArray& fileBytes, const QByteArray& userKey, const SealKey* known) {
    return Unsealer::run(fileBytes, userKey, known);
}

void wipeBytes(QByteArray& secret) {
    // A shared array is not overwritten, because data() would detach and zero a fresh copy; then
    // just this reference is dropped and the other holders keep the bytes.
    if (secret.isDetached() && !secret.isEmpty())
        sodium_memzero(secret.data(), size_t(secret.size()));
    secret.clear();
}

} // namespace storage
