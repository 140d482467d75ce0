// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// What this header held now has files of its own; it gathers them until every
// file includes what it uses.

#include "shared/ui/colour.h"
#include "shared/ui/controls/accessible_name.h"
#include "shared/ui/controls/check_box.h"
#include "shared/ui/controls/click_edit.h"
#include "shared/ui/controls/combo_box.h"
#include "shared/ui/controls/label.h"
#include "shared/ui/controls/picture_box.h"
#include "shared/ui/controls/shape.h"
#include "shared/ui/controls/status_bar.h"
#include "shared/ui/fonts.h"
#include "shared/ui/twips.h"

#include <QCheckBox>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QStatusBar>
#include <QTime>
#include <QTimer>
#include <QWidget>
