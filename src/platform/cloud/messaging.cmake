# Messaging, analytics, the social account picker and the REST sign-in
# service: our own layers where the cloud service is not reachable.
target_sources(quorvel_platform PRIVATE
  Messaging.h Messaging.cpp
  Analytics.h Analytics.cpp
  AccountPicker.h AccountPicker.cpp
  RestSignIn.h RestSignIn.cpp)
