#include "PageApplication.h"

#include <CliTexts.h>

namespace kazoru::cli {

namespace {

QtMessageHandler passOn = nullptr;

void DropRuntimeDirectoryNote(
    QtMsgType type, const QMessageLogContext& context, const QString& message)
{
    if (message.contains(QLatin1String("XDG_RUNTIME_DIR")))
        return;
    passOn(type, context, message);
}

} // namespace

PageApplication::PageApplication()
    : previousHandler_(qInstallMessageHandler(DropRuntimeDirectoryNote))
    , programName_(tooltexts::SolveTool)
    , arguments_ { programName_.data(), nullptr }
{
    passOn = previousHandler_;
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    application_ = std::make_unique<QGuiApplication>(argumentCount_, arguments_);
}

PageApplication::~PageApplication()
{
    application_.reset();
    qInstallMessageHandler(previousHandler_);
}

} // namespace kazoru::cli
