# The data hub's lists, pages, counts, searches, reference lists, pulls and merges.
target_sources(quorvel_controllers PRIVATE
  data/HubKind.h data/HubKinds.h data/HubList.h data/HubMerge.h data/HubPages.h data/HubServers.h data/HubWork.h data/ShopOf.h data/StoreRecords.h data/OfflinePages.h
  data/Merges.cpp data/LocalPages.cpp data/ReferenceLists.cpp data/ServerPulls.cpp
  data/ImportOutbox.h data/ImportOutbox.cpp)
