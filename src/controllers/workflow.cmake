# The query, date and export helpers of the order lists and the paged table
# every later table uses.
target_sources(quorvel_controllers PRIVATE
  workflow/QueryMap.h workflow/QueryMap.cpp
  workflow/DateText.h workflow/DateText.cpp
  workflow/TillTag.h workflow/TillTag.cpp
  workflow/ExportUrl.h workflow/ExportUrl.cpp
  workflow/PagedTableModel.h workflow/PagedTableModel.cpp
  workflow/KindTraits.h workflow/SearchTexts.h workflow/SearchTexts.cpp workflow/ListController.h workflow/ListControllerImpl.h workflow/ListFrame.cpp
  workflow/WorkflowBinding.h workflow/PlaceRows.h
  workflow/WorkflowController.h workflow/WorkflowController.cpp workflow/WorkflowPickers.cpp workflow/FilterPickers.h
  workflow/WorkflowTableModel.h workflow/WorkflowTableModel.cpp workflow/StoreFilters.h)
