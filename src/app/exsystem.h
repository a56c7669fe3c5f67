#pragma once
// The document logic. Every command of the two windows reaches one of the command procedures
// below with an integer code; each procedure belongs to one subsystem object that keeps that
// subsystem's state. A procedure does nothing for a code it does not know.
#include <QString>
#include <memory>

class QWidget;
class Platform;
class TForm1;
class TForm2;
class Project;
class Service;
class FileActions;
class Tree;
class Placement;
class Frame;
class TextKind;
class PictureKind;
class ShapeKind;
class DecorationKind;
class QrKind;
class Storage;
class History;
class CipherProc;
class Sheet;
class Output;
class Settings;
class Assistant;
class Merge;

class Exsystem {
public:
    Exsystem(TForm1& form1, TForm2& form2, Platform& platform);
    ~Exsystem();
    Exsystem(const Exsystem&) = delete;
    Exsystem& operator=(const Exsystem&) = delete;

    TForm1& f1;
    TForm2& f2;
    Platform& platform;

    Project& project() { return *project_; }
    Service& service() { return *service_; }
    FileActions& files() { return *files_; }
    Tree& tree() { return *tree_; }
    Placement& placement() { return *placement_; }
    Frame& frame() { return *frame_; }
    TextKind& text() { return *text_; }
    PictureKind& picture() { return *picture_; }
    ShapeKind& shape() { return *shape_; }
    DecorationKind& decoration() { return *decoration_; }
    QrKind& qr() { return *qr_; }
    Storage& storage() { return *storage_; }
    History& history() { return *history_; }
    CipherProc& cipher() { return *cipher_; }
    Sheet& sheet() { return *sheet_; }
    Output& output() { return *output_; }
    Settings& settings() { return *settings_; }
    Assistant& assistant() { return *assistant_; }
    Merge& merge() { return *merge_; }

    // --- Command procedures
    void ProjectCommand(int code);
    void NewProject();
    void ServiceCommand(int code, const QString& text = {});
    void TreeCommand(int code, int kind = 0, const QString& text = {});
    void KindDispatch(int subCode);
    void SelectClickedElement(QWidget* control);
    void HideEditingPanels();
    void ProjectNodeCommand(int code);
    void GroupCommand(int code);
    void PlacementCommand(int code);
    void FrameCommand(int code);
    void TextCommand(int code);
    void PictureCommand(int code);
    void ShapeCommand(int code, int tag = 0);
    void DecorationCommand(int code);
    void QrCommand(int code);
    void StorageCommand(int code, const QString& fileName = {});
    void CheckpointCommand(int code);
    void CipherCommand(int code);
    void SheetCommand(int code, const QString& text = {});
    void OutputCommand(int code);
    void SettingsCommand(int code);
    void AssistantCommand(int code);
    void MergeCommand(int code);

    // Runs the file dialog of a file action; when accepted, stores the answer and runs the
    // action's accept effect. Returns whether the dialog was accepted.
    bool executeFileAction(const char* name);

private:
    std::unique_ptr<Project> project_;
    std::unique_ptr<Service> service_;
    std::unique_ptr<FileActions> files_;
    std::unique_ptr<Tree> tree_;
    std::unique_ptr<Placement> placement_;
    std::unique_ptr<Frame> frame_;
    std::unique_ptr<TextKind> text_;
    std::unique_ptr<PictureKind> picture_;
    std::unique_ptr<ShapeKind> shape_;
    std::unique_ptr<DecorationKind> decoration_;
    std::unique_ptr<QrKind> qr_;
    std::unique_ptr<Storage> storage_;
    std::unique_ptr<History> history_;
    std::unique_ptr<CipherProc> cipher_;
    std::unique_ptr<Sheet> sheet_;
    std::unique_ptr<Output> output_;
    std::unique_ptr<Settings> settings_;
    std::unique_ptr<Assistant> assistant_;
    std::unique_ptr<Merge> merge_;
};
