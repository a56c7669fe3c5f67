/*
 * Builds the subsystem objects of the document logic and passes each command on to the one that
 * carries it out. Every subsystem receives a reference to this same object, and through it can
 * reach the two windows, the platform and the other subsystems. The forwarding methods add no
 * checks and keep no state, so codes and arguments arrive unchanged and their meaning is settled
 * in the subsystem.
 */
#include "app/exsystem.h"

#include "app/fileactions.h"
#include "app/project.h"
#include "app/service.h"
#include "document/decorationkind.h"
#include "document/frame.h"
#include "document/picturekind.h"
#include "document/placement.h"
#include "document/shapekind.h"
#include "document/textkind.h"
#include "document/tree.h"
#include "merge/merge.h"
#include "prefs/assistant.h"
#include "prefs/settings.h"
#include "qr/qrkind.h"
#include "sheet/output.h"
#include "sheet/sheet.h"
#include "storage/ciphercommand.h"
#include "storage/history.h"
#include "storage/storage.h"

// Members are initialised in the order the header declares them, whatever the order here. The
// windows and the platform come first, so a subsystem's constructor may already use them. The
// subsystems declared after it are still null: while Tree is being built, project(), service() and
// files() work, but tree() and placement() would dereference a null pointer.
Exsystem::Exsystem(TForm1& form1, TForm2& form2, Platform& platform_)
    : f1(form1), f2(form2), platform(platform_),
      project_(std::make_unique<Project>(*this)),
      service_(std::make_unique<Service>(*this)),
      files_(std::make_unique<FileActions>(*this)),
      tree_(std::make_unique<Tree>(*this)),
      placement_(std::make_unique<Placement>(*this)),
      frame_(std::make_unique<Frame>(*this)),
      text_(std::make_unique<TextKind>(*this)),
      picture_(std::make_unique<PictureKind>(*this)),
      shape_(std::make_unique<ShapeKind>(*this)),
      decoration_(std::make_unique<DecorationKind>(*this)),
      qr_(std::make_unique<QrKind>(*this)),
      storage_(std::make_unique<Storage>(*this)),
      history_(std::make_unique<History>(*this)),
      cipher_(std::make_unique<CipherProc>(*this)),
      sheet_(std::make_unique<Sheet>(*this)),
      output_(std::make_unique<Output>(*this)),
      settings_(std::make_unique<Settings>(*this)),
      assistant_(std::make_unique<Assistant>(*this)),
      merge_(std::make_unique<Merge>(*this)) {}

// Defined here because the header only forward-declares the subsystems, and unique_ptr needs the
// complete types to delete them. They go in reverse order of declaration, merge_ first and
// project_ last, so a subsystem's destructor must not call one declared after it.
Exsystem::~Exsystem() = default;

void Exsystem::ProjectCommand(int code) { project_->ProjectCommand(code); }
void Exsystem::NewProject() { project_->NewProject(); }
void Exsystem::ServiceCommand(int code, const QString& text) { service_->ServiceCommand(code, text); }
void Exsystem::TreeCommand(int code, int kind, const QString& text) { tree_->TreeCommand(code, kind, text); }
void Exsystem::KindDispatch(int subCode) { tree_->KindDispatch(subCode); }
void Exsystem::SelectClickedElement(QWidget* control) { tree_->SelectClickedElement(control); }
void Exsystem::HideEditingPanels() { tree_->HideEditingPanels(); }
void Exsystem::ProjectNodeCommand(int code) { tree_->ProjectNodeCommand(code); }
void Exsystem::GroupCommand(int code) { tree_->GroupCommand(code); }
void Exsystem::PlacementCommand(int code) { placement_->PlacementCommand(code); }
void Exsystem::FrameCommand(int code) { frame_->FrameCommand(code); }
void Exsystem::TextCommand(int code) { text_->TextCommand(code); }
void Exsystem::PictureCommand(int code) { picture_->PictureCommand(code); }
void Exsystem::ShapeCommand(int code, int tag) { shape_->ShapeCommand(code, tag); }
void Exsystem::DecorationCommand(int code) { decoration_->DecorationCommand(code); }
void Exsystem::QrCommand(int code) { qr_->QrCommand(code); }
void Exsystem::StorageCommand(int code, const QString& fileName) { storage_->StorageCommand(code, fileName); }
// Checkpoints belong to History, which is a separate object from Storage.
void Exsystem::CheckpointCommand(int code) { history_->CheckpointCommand(code); }
void Exsystem::CipherCommand(int code) { cipher_->CipherCommand(code); }
void Exsystem::SheetCommand(int code, const QString& text) { sheet_->SheetCommand(code, text); }
void Exsystem::OutputCommand(int code) { output_->OutputCommand(code); }
void Exsystem::SettingsCommand(int code) { settings_->SettingsCommand(code); }
void Exsystem::AssistantCommand(int code) { assistant_->AssistantCommand(code); }
void Exsystem::MergeCommand(int code) { merge_->MergeCommand(code); }
// Also returns false when no file action has this name, so false does not always mean that the
// user cancelled.
bool Exsystem::executeFileAction(const char* name) { return files_->execute(name); }
