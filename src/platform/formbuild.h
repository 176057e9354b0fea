// When a fixed window builds its controls. The program creates its hidden windows at start-up
// but builds their controls on the first showing, which keeps start-up quick and small; tests and
// tools that reach into a window's controls before showing it build them at once.
#pragma once

enum class FormBuild { Now, OnFirstShow };
