#pragma once

#include "ReportDefinition.h"

// The four catch reports. Each call builds a fresh definition; the maker's web address in the page
// footer is read from the build settings at that moment.
ReportDefinition rptCatchRecords();
ReportDefinition rptSaltwater();
ReportDefinition rptFreshwater();
ReportDefinition rptSpecies();
