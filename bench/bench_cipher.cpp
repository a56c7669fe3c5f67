// Cipher and run-length code over a 50 MB project stream, with memcpy of the same bytes as the
// yardstick in the same run; and the key derivation of sealed files.
#include "storage/core/cipher.h"
#include "storage/core/projectkey.h"
#include "storage/core/sealedfile.h"

#include <QRandomGenerator>
#include <benchmark/benchmark.h>
#include <cstring>

namespace {

constexpr qsizetype kStreamSize = 50 * 1000 * 1000;

// Mostly picture bytes (no runs) with stretches of equal bytes, as a project with a large
// JPEG and a few uncompressed pictures looks.
const QByteArray& projectLikeStream() {
    static const QByteArray stream = [] {
        QRandomGenerator rng(1);
        QByteArray b(kStreamSize, Qt::Uninitialized);
        qsizetype i = 0;
        while (i < kStreamSize) {
            const qsizetype literal =
                std::min<qsizetype>(kStreamSize - i, rng.bounded(2000, 60000));
            for (qsizetype k = 0; k < literal; ++k)
                b[i + k] = char(rng.bounded(256));
            i += literal;
            const qsizetype run = std::min<qsizetype>(kStreamSize - i, rng.bounded(1, 3000));
            std::memset(b.data() + i, rng.bounded(256), size_t(run));
            i += run;
        }
        storage::appendTrailer(b, 12345);
        return b;
    }();
    return stream;
}

void BM_Memcpy(benchmark::State& state) {
    const QByteArray& in = projectLikeStream();
    QByteArray out(in.size(), Qt::Uninitialized);
    for (auto _ : state) {
        std::memcpy(out.data(), in.constData(), size_t(in.size()));
        benchmark::DoNotOptimize(out.data());
        benchmark::ClobberMemory();
    }
    state.SetBytesProcessed(state.iterations() * in.size());
}

void BM_CipherWrite(benchmark::State& state) {
    const QByteArray& in = projectLikeStream();
    const QByteArray key = DefaultProjectKey();
    QByteArray file; // kept between saves, as the storage commands keep theirs
    for (auto _ : state) {
        storage::encipherProject(in, key, file);
        benchmark::DoNotOptimize(file.data());
    }
    state.SetBytesProcessed(state.iterations() * in.size());
}

void BM_CipherRead(benchmark::State& state) {
    const QByteArray& in = projectLikeStream();
    const QByteArray key = DefaultProjectKey();
    const QByteArray file = storage::encipherProject(in, key);
    QByteArray plain;
    for (auto _ : state) {
        if (storage::decipherProject(file, key, plain) != storage::DecipherStatus::Ok)
            state.SkipWithError("stream did not come back");
        benchmark::DoNotOptimize(plain.data());
    }
    state.SetBytesProcessed(state.iterations() * in.size());
}

// One Argon2id derivation with the limits the editor writes: what a sealed save or open costs
// beyond its classic form, and a checkpoint once per run.
void BM_SealKeyDerivation(benchmark::State& state) {
    for (auto _ : state) {
        auto key =
            storage::SealKey::derive("a key of the user's", storage::interactiveSealLimits());
        if (!key)
            state.SkipWithError("no memory for the derivation");
        benchmark::DoNotOptimize(key);
    }
}

} // namespace

BENCHMARK(BM_SealKeyDerivation)->Unit(benchmark::kMillisecond)->UseRealTime();
BENCHMARK(BM_Memcpy)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_CipherWrite)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_CipherRead)->Unit(benchmark::kMillisecond);
BENCHMARK_MAIN();
