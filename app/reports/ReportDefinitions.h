#pragma once

#include "ReportDefinition.h"

// The catch reports. Each call builds a fresh definition; the maker's web address in the page
// footer is read from the build settings at that moment.
ReportDefinition rptCatchRecords();
ReportDefinition rptSaltwater();
ReportDefinition rptFreshwater();
ReportDefinition rptSpecies();
// The catch records, each catch's page followed by a page for each of its photos.
ReportDefinition rptCatchRecordsWithPhotos();
