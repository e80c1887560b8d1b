/*
 * Shows the About window for the application's About command and fetches the registered
 * application object, downcast to App.
 */
#include "shell/app.h"

#include "platform/exceptions.h"
#include "shell/info.h"

bool App::ArchivioInfosu_Action() {
    platform::Deref(&global::Info()).Show();
    return true;
}

namespace global {

::App& App() {
    platform::Application* app = platform::GetAppObject();
    auto* cast = dynamic_cast<::App*>(&platform::Deref(app));
    return platform::Deref(cast);
}

}  // namespace global
