#pragma once
// The last step of reading a stream: decoding its pictures. The component-stream reader leaves
// every picture holding only its bytes, checked against the format its class declares; once
// the whole stream is read, each picture is decoded at the size its control shows it (a QR
// symbol at its own size), all of them together within a pixel budget, one at a time.
#include "platform/core/picturebudget.h"
#include "storage/core/projectstream.h"

namespace storage {

// The picture of a control and how it is named in messages.
struct PictureOwner {
    ControlRecord* control;
    QString label;
};

// Decodes the pictures of `owners`. Throws DecodeError naming the element whose picture does not
// decode (a picture fails when any part of its data is damaged), or when the pictures together
// are larger than kPictureWorkPixels.
void decodePictures(const std::vector<PictureOwner>& owners, qint64 budget);
void decodePictures(ProjectStream& project, qint64 budget = kPicturePixelBudget);
void decodePictures(ElementRecordSet& records, qint64 budget = kPicturePixelBudget);

} // namespace storage
