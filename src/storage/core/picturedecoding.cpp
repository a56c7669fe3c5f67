/*
 * Decodes the pictures of many controls together under one pixel budget. The overloads for a
 * project and for a record set only gather owners; the shared function collects the non-empty
 * pictures, checks their total size, divides the budget, decodes in parallel and then puts the
 * results back in order. Owners and results are tied by pointers and equal indexes, so the
 * containers must not change meanwhile.
 */
#include "storage/core/picturedecoding.h"

#include "platform/core/painters.h"
#include "platform/core/parallel.h"

#include <QCoreApplication>

namespace storage {

namespace {

ImageProps* imageOf(ControlRecord& control) {
    if (auto* image = std::get_if<ImageProps>(&control.Props))
        return image;
    if (auto* qr = std::get_if<QrImageProps>(&control.Props))
        return &qr->Image;
    // Null tells the caller that this control has no picture to decode.
    return nullptr;
}

// A QR symbol is drawn module by module from its own pixels; other pictures as they are shown.
QSize shownSize(const ControlRecord& control, const ImageProps& image) {
    if (std::holds_alternative<QrImageProps>(control.Props))
        return image.Picture.size();
    return shownPictureSize(image, QSize(control.Bounds.Width, control.Bounds.Height));
}

} // namespace

void decodePictures(const std::vector<PictureOwner>& owners, qint64 budget) {
    // Points into `owners` and their controls; both must stay in place until the last loop ends.
    struct Pending {
        ImageProps* image;
        QSize shown;
        const PictureOwner* owner;
    };
    std::vector<Pending> pending;
    std::vector<QSize> wanted;
    for (const PictureOwner& owner : owners) {
        ImageProps* image = imageOf(*owner.control);
        if (!image || image->Picture.isEmpty())
            continue;
        const QSize shown = shownSize(*owner.control, *image);
        pending.push_back({image, shown, &owner});
        // Pushed together with `pending`, so index i means the same picture in both, and later in
        // `shares`.
        wanted.push_back(decodeSize(image->Picture.size(), shown, budget));
    }
    // Sums the full source sizes, not the reduced ones in `wanted`, and does so before any
    // decoding starts.
    qint64 work = 0;
    for (const Pending& p : pending)
        work += pixelCount(p.image->Picture.size());
    if (work > kPictureWorkPixels)
        throw DecodeError{QCoreApplication::translate(
                              "ProjectFile", "рисунки вместе имеют %1 Мпикс, больше допустимого "
                                             "(%2 Мпикс)")
                              .arg(work / 1'000'000)
                              .arg(kPictureWorkPixels / 1'000'000)};
    const std::vector<QSize> shares = shareBudget(wanted, budget);
    // Each decoded for the size it is shown at, within its share (the picture then knows that a
    // control of that size needs no other decode), side by side; the first picture in the
    // stream that fails is reported.
    std::vector<std::optional<TPicture>> decoded(pending.size());
    std::vector<QString> errors(pending.size());
    // Each task writes only slot i of `decoded` and `errors`, so no lock is needed.
    forEachInParallel(pending.size(), [&](size_t i) {
        decoded[i] = pending[i].image->Picture.decodedFor(pending[i].shown, pixelCount(shares[i]),
                                                          &errors[i]);
    });
    for (size_t i = 0; i < pending.size(); ++i) {
        if (!decoded[i])
            throw DecodeError{QCoreApplication::translate(
                                  "ProjectFile", "элемент «%1», свойство «Picture.Data»: %2")
                                  .arg(pending[i].owner->label, errors[i])};
        // Pictures ahead of a failing one are already replaced when the error is thrown, so after
        // a DecodeError the records are partly decoded.
        pending[i].image->Picture = std::move(*decoded[i]);
    }
}

void decodePictures(ProjectStream& project, qint64 budget) {
    // These two come first, so their failures are reported ahead of any element's, and they share
    // the budget with the elements.
    std::vector<PictureOwner> owners{{&project.thumbnail, project.thumbnail.Name},
                                     {&project.background, project.background.Name}};
    for (ElementRecord& r : project.elements)
        if (r.control)
            owners.push_back({&*r.control, r.text});
    decodePictures(owners, budget);
}

void decodePictures(ElementRecordSet& records, qint64 budget) {
    std::vector<PictureOwner> owners;
    // The owners point into `records`, which must not grow or shrink until decoding returns.
    for (ElementRecord& r : records)
        if (r.control)
            owners.push_back({&*r.control, r.text});
    decodePictures(owners, budget);
}

} // namespace storage
