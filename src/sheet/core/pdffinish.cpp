// qpdf's headers ask which stage of their smart-pointer change the code is written for: the last.
#define POINTERHOLDER_TRANSITION 4
#include "sheet/core/pdffinish.h"

#include "prefs/core/productinfo.h"

#include <QBuffer>
#include <QFile>
#include <QSaveFile>
#include <map>
#include <qpdf/Buffer.hh>
#include <qpdf/Pipeline.hh>
#include <qpdf/QPDF.hh>
#include <qpdf/QPDFPageDocumentHelper.hh>
#include <qpdf/QPDFPageObjectHelper.hh>
#include <qpdf/QPDFWriter.hh>
#include <set>
#include <stdexcept>
#include <string_view>
#include <utility>

using namespace Qt::Literals::StringLiterals;

namespace {

// The end of qpdf's output: bytes go to a device (a buffer, a file being saved) in large
// pieces, each write checked, so that an unbuffered file reports a full disk at the write that
// met it. qpdf finishes pipelines from destructors too, so a failure is kept, not thrown: the
// bytes after it are dropped and error() says why.
class DevicePipeline : public Pipeline {
  public:
    explicit DevicePipeline(QIODevice& device) : Pipeline("device", nullptr), device_(device) {}
    void write(unsigned char const* data, size_t length) override {
        if (!error_.isEmpty())
            return;
        pending_.append(reinterpret_cast<const char*>(data), qsizetype(length));
        if (pending_.size() >= kPiece)
            finish();
    }
    void finish() override {
        const QByteArray pieces = std::exchange(pending_, {});
        for (qsizetype done = 0; error_.isEmpty() && done < pieces.size();) {
            const qint64 n = device_.write(pieces.constData() + done, pieces.size() - done);
            if (n <= 0)
                error_ = device_.errorString();
            else
                done += qsizetype(n);
        }
    }
    const QString& error() const { return error_; }

  private:
    static constexpr qsizetype kPiece = 1 << 18;
    QIODevice& device_;
    QByteArray pending_;
    QString error_;
};

std::string utf8(const QString& text) {
    return text.toStdString();
}

// A PDF date: D:YYYYMMDDHHmmSS followed by the offset from UTC.
std::string pdfDate(const QDateTime& time) {
    QString date = u"D:"_s + time.toString(u"yyyyMMddHHmmss"_s);
    const int offset = time.offsetFromUtc();
    if (offset == 0)
        date += u'Z';
    else
        date += u"%1%2'%3'"_s.arg(offset < 0 ? u'-' : u'+')
                    .arg(std::abs(offset) / 3600, 2, 10, QChar(u'0'))
                    .arg(std::abs(offset) % 3600 / 60, 2, 10, QChar(u'0'));
    return utf8(date);
}

void setInfo(QPDF& pdf, const PdfDocumentInfo& info) {
    QPDFObjectHandle trailer = pdf.getTrailer();
    QPDFObjectHandle dict = trailer.getKey("/Info");
    if (!dict.isDictionary()) {
        dict = pdf.makeIndirectObject(QPDFObjectHandle::newDictionary());
        trailer.replaceKey("/Info", dict);
    }
    const auto set = [&](const char* key, const QString& value) {
        if (value.isEmpty())
            dict.removeKey(key);
        else
            dict.replaceKey(key, QPDFObjectHandle::newUnicodeString(utf8(value)));
    };
    set("/Title", info.Title);
    set("/Creator", info.Creator);
    set("/Producer", info.Producer);
    if (info.Created.isValid()) {
        const QPDFObjectHandle date = QPDFObjectHandle::newString(pdfDate(info.Created));
        dict.replaceKey("/CreationDate", date);
        dict.replaceKey("/ModDate", date);
    }
}

void setBoxes(QPDFPageObjectHelper& page, const PdfPageBoxes& boxes) {
    const QPDFObjectHandle::Rectangle media = page.getMediaBox().getArrayAsRectangle();
    const auto inPdf = [&](const QRectF& r) {
        return QPDFObjectHandle::newFromRectangle(
            QPDFObjectHandle::Rectangle(media.llx + r.left(), media.ury - r.bottom(),
                                        media.llx + r.right(), media.ury - r.top()));
    };
    QPDFObjectHandle object = page.getObjectHandle();
    object.replaceKey("/TrimBox", inPdf(boxes.Trim));
    object.replaceKey("/BleedBox", inPdf(boxes.Bleed));
}

const char* colourSpaceOf(const JpegHeader& header) {
    switch (header.Components) {
    case 1: return "/DeviceGray";
    case 4: return "/DeviceCMYK";
    default: return "/DeviceRGB";
    }
}

// The soft mask of a JPEG drawn with its transparent colour left out: the picture decoded at its
// own size (within the output budget) and its colour taken out as drawings of it do. Nothing
// when no pixel is transparent.
QPDFObjectHandle transparencyMask(QPDF& pdf, const TPicture& picture) {
    const QImage alpha = withTransparentColour(picture.imageForOutput(picture.size()))
                             .convertToFormat(QImage::Format_Alpha8);
    std::string samples;
    samples.reserve(size_t(alpha.width()) * size_t(alpha.height()));
    bool masked = false;
    for (int y = 0; y < alpha.height(); ++y) {
        const auto* line = reinterpret_cast<const char*>(alpha.constScanLine(y));
        samples.append(line, size_t(alpha.width()));
        masked =
            masked || std::string_view(line, size_t(alpha.width())).find_first_not_of('\xFF') !=
                          std::string_view::npos;
    }
    if (!masked)
        return QPDFObjectHandle::newNull();
    QPDFObjectHandle mask = QPDFObjectHandle::newStream(&pdf, samples);
    QPDFObjectHandle dict = mask.getDict();
    dict.replaceKey("/Type", QPDFObjectHandle::newName("/XObject"));
    dict.replaceKey("/Subtype", QPDFObjectHandle::newName("/Image"));
    dict.replaceKey("/Width", QPDFObjectHandle::newInteger(alpha.width()));
    dict.replaceKey("/Height", QPDFObjectHandle::newInteger(alpha.height()));
    dict.replaceKey("/ColorSpace", QPDFObjectHandle::newName("/DeviceGray"));
    dict.replaceKey("/BitsPerComponent", QPDFObjectHandle::newInteger(8));
    return mask;
}

// The image object `image` made the JPEG itself: its bytes under DCTDecode, its size and colours,
// and its soft mask when it is drawn with a transparent colour.
void giveJpeg(QPDF& pdf, QPDFObjectHandle image, const JpegStandIns& standIns,
              const JpegStandIns::Jpeg& jpeg) {
    QPDFObjectHandle dict = image.getDict();
    for (const char* key : {"/SMask", "/Mask", "/Decode", "/ImageMask", "/SMaskInData"})
        dict.removeKey(key);
    const JpegHeader& h = jpeg.header;
    dict.replaceKey("/Width", QPDFObjectHandle::newInteger(h.Size.width()));
    dict.replaceKey("/Height", QPDFObjectHandle::newInteger(h.Size.height()));
    dict.replaceKey("/BitsPerComponent", QPDFObjectHandle::newInteger(8));
    dict.replaceKey("/ColorSpace", QPDFObjectHandle::newName(colourSpaceOf(h)));
    // Adobe's applications store CMYK JPEGs inverted and mark them so.
    if (h.Components == 4 && h.AdobeMarker)
        dict.replaceKey("/Decode", QPDFObjectHandle::parse("[1 0 1 0 1 0 1 0]"));
    if (jpeg.transparent)
        if (QPDFObjectHandle mask = transparencyMask(pdf, jpeg.picture); mask.isStream())
            dict.replaceKey("/SMask", mask);
    // Read when the stream is written, so that a document of many JPEGs holds one at a time.
    image.replaceStreamData(
        [&standIns, &jpeg](Pipeline* out) {
            const QByteArray bytes = standIns.bytesOf(jpeg);
            out->write(reinterpret_cast<const unsigned char*>(bytes.constData()),
                       size_t(bytes.size()));
            out->finish();
        },
        QPDFObjectHandle::newName("/DCTDecode"), QPDFObjectHandle::newNull());
}

// Swaps the JPEGs in for their stand-ins, page by page: the first image object of a JPEG gets its
// bytes, and every other page that shows the JPEG is pointed at that one object.
class JpegSwap {
  public:
    JpegSwap(QPDF& pdf, const JpegStandIns& standIns) : pdf_(pdf), standIns_(standIns) {}

    void onPage(QPDFPageObjectHelper& page) {
        QPDFObjectHandle resources = page.getAttribute("/Resources", false);
        if (!resources.isDictionary())
            return;
        QPDFObjectHandle xobjects = resources.getKey("/XObject");
        if (!xobjects.isDictionary())
            return;
        for (const std::string& name : xobjects.getKeys()) {
            QPDFObjectHandle image = xobjects.getKey(name);
            if (swapped_.count(image.getObjGen()))
                continue;
            const JpegStandIns::Jpeg* jpeg = standInJpeg(image);
            if (!jpeg)
                continue;
            if (const auto known = objects_.find(jpeg); known != objects_.end()) {
                xobjects.replaceKey(name, known->second);
                continue;
            }
            giveJpeg(pdf_, image, standIns_, *jpeg);
            objects_.emplace(jpeg, image);
            swapped_.insert(image.getObjGen());
        }
    }

  private:
    const JpegStandIns::Jpeg* standInJpeg(QPDFObjectHandle image) const {
        if (!image.isStream())
            return nullptr;
        QPDFObjectHandle dict = image.getDict();
        const QSize standIn = JpegStandIns::standInSize();
        if (!dict.getKey("/Subtype").isNameAndEquals("/Image") ||
            !dict.getKey("/Width").isInteger() || !dict.getKey("/Height").isInteger() ||
            dict.getKey("/Width").getIntValue() != standIn.width() ||
            dict.getKey("/Height").getIntValue() != standIn.height() ||
            !dict.getKey("/ColorSpace").isNameAndEquals("/DeviceRGB"))
            return nullptr;
        const std::shared_ptr<Buffer> data = image.getStreamData(qpdf_dl_generalized);
        const QByteArray rgb = QByteArray::fromRawData(
            reinterpret_cast<const char*>(data->getBuffer()), qsizetype(data->getSize()));
        return standIns_.jpegOf(standIn, rgb);
    }

    QPDF& pdf_;
    const JpegStandIns& standIns_;
    std::map<const JpegStandIns::Jpeg*, QPDFObjectHandle> objects_;
    std::set<QPDFObjGen> swapped_;
};

void finish(QPDF& pdf, const PdfFinishing& finishing) {
    setInfo(pdf, finishing.Info);
    std::optional<JpegSwap> swap;
    if (finishing.Jpegs && !finishing.Jpegs->isEmpty())
        swap.emplace(pdf, *finishing.Jpegs);
    int index = 0;
    for (QPDFPageObjectHelper& page : QPDFPageDocumentHelper(pdf).getAllPages()) {
        if (finishing.Boxes)
            if (const std::optional<PdfPageBoxes> boxes = finishing.Boxes(index))
                setBoxes(page, *boxes);
        if (swap)
            swap->onPage(page);
        ++index;
    }
}

// Writes `pdf` to `out` with object streams; streams are copied as they are (Qt compressed them).
void writeTo(QPDF& pdf, QIODevice& out, const PdfFinishing& finishing) {
    DevicePipeline pipeline(out);
    QPDFWriter writer(pdf);
    writer.setOutputPipeline(&pipeline);
    writer.setObjectStreamMode(qpdf_o_generate);
    writer.setDecodeLevel(qpdf_dl_none);
    writer.setCompressStreams(true);
    writer.write();
    pipeline.finish();
    if (!pipeline.error().isEmpty())
        throw std::runtime_error(pipeline.error().toStdString());
    if (finishing.Jpegs && !finishing.Jpegs->readError().isEmpty())
        throw std::runtime_error(finishing.Jpegs->readError().toStdString());
}

QString reasonOf(const std::exception& e) {
    return QString::fromStdString(e.what());
}

void setError(QString* error, const QString& text) {
    if (error)
        *error = text;
}

} // namespace

PdfDocumentInfo programDocumentInfo(const QString& title) {
    const QString program = u"Quillora QR "_s + kProductVersion;
    return {title, program, program, QDateTime::currentDateTime()};
}

QByteArray finishPdf(const QByteArray& pdf, const PdfFinishing& finishing, QString* error) {
    QByteArray finished;
    try {
        QPDF document;
        document.setSuppressWarnings(true);
        // Qt wrote the file just now: one that needs repairing was cut short, not to be mended.
        document.setAttemptRecovery(false);
        document.processMemoryFile("PDF", pdf.constData(), size_t(pdf.size()));
        finish(document, finishing);
        QBuffer out(&finished);
        out.open(QIODevice::WriteOnly);
        writeTo(document, out, finishing);
    } catch (const std::exception& e) {
        setError(error, reasonOf(e));
        return {};
    }
    return finished;
}

bool finishPdfFile(const QString& source, const QString& target, const PdfFinishing& finishing,
                   QString* error) {
    QSaveFile out(target);
    const auto failed = [&](const QString& reason) {
        setError(error, writeFailureMessage(target, reason));
        return false;
    };
    const auto fileReason = [&] {
        return writeFailureReason(out.errorString(), out.error() == QFileDevice::ResourceError);
    };
    // Unbuffered: closing the file would swallow the error of a last buffered write.
    if (!out.open(QIODevice::WriteOnly | QIODevice::Unbuffered))
        return failed(fileReason());
    try {
        QPDF document;
        document.setSuppressWarnings(true);
        // Qt wrote the file just now: one that needs repairing was cut short, not to be mended.
        document.setAttemptRecovery(false);
        document.processFile(QFile::encodeName(source).constData());
        finish(document, finishing);
        writeTo(document, out, finishing);
    } catch (const std::exception& e) {
        return failed(out.error() != QFileDevice::NoError ? fileReason() : reasonOf(e));
    }
    if (!out.commit())
        return failed(fileReason());
    return true;
}
