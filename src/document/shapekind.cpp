#include "document/shapekind.h"

#include "app/exsystem.h"

void ShapeKind::ShapeCommand(int code, int /*tag*/) {
    switch (code) {
    default: break;
    }
    (void)x_;
}

void ShapeKind::SetShapeKind(int /*kind*/, const QString& /*caption*/) {}
