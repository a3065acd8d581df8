#pragma once
// The whole class library in one include.
#include "framework/Strings.h"
#include "framework/Object.h"
#include "framework/Geometry.h"
#include "framework/Exceptions.h"
#include "framework/Window.h"
#include "framework/Dialog.h"
#include "framework/App.h"
#include "framework/Gdi.h"
#include "framework/Controls.h"
#include "framework/ListView.h"
#include "framework/Menu.h"
#if __has_include("framework/Files.h")
#include "framework/Files.h"
#endif
#if __has_include("framework/Time.h")
#include "framework/Time.h"
#endif
#if __has_include("framework/Collections.h")
#include "framework/Collections.h"
#endif
#if __has_include("framework/Threads.h")
#include "framework/Threads.h"
#endif
#if __has_include("framework/Internet.h")
#include "framework/Internet.h"
#endif
