#pragma once
// Picture elements: a picture control (TImage, stretched) made from a picture file, with the
// picture panel GroupBox6 and its preview Image6: replace from a file, save by extension, copy
// to and paste from the clipboard, proportional. A file that does not decode is reported and
// creates or changes nothing.
#include <QString>

class Exsystem;
class TImage;
class TPicture;

class PictureKind {
  public:
    explicit PictureKind(Exsystem& x) : x_(x) {}
    void PictureCommand(int code);

    // Last file chosen in OpenPictureDialog1, proposed the next time it opens.
    QString OpenPictureDialog1FileName;

  private:
    TImage* current() const;
    void create();
    void select();
    void restore();
    void replaceFromFile();
    void save();
    void copyToClipboard();
    void pasteFromClipboard();
    void proportionalFromButton();
    // Runs OpenPictureDialog1 and decodes the first chosen file; nothing when cancelled or when
    // the file does not decode (then the message panel says why).
    bool choosePicture(TPicture* picture);
    // `replaced`: the element whose picture the file replaces, if any.
    bool loadPicture(const QString& fileName, const TImage* replaced, TPicture* picture);
    void showPreview(const TImage* image);
    Exsystem& x_;
};
