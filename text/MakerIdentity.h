#pragma once
// The maker's name and addresses, kept in one place: every text that names
// the maker, its web site or its support mailbox takes them from here.

#define MAKER_NAME L"Oxu Devices"
#define MAKER_SUPPORT_EMAIL L"support@oxu.example"
#define MAKER_WEB_SITE L"https://www.oxu.example"
#define PRODUCT_NAME L"Oxu Bluetooth Device Manager"
#define COPYRIGHT_LINE L"Copyright (C) 2024 " MAKER_NAME L". All rights reserved."
