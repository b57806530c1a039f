# The REST sign-in service against the fake server.
quorvel_test(quorvel_cloud_signin_tests
  SOURCES RestSignInTest.cpp CloudDoubles.h
  LIBS quorvel_platform quorvel_test_support QCoro6::Network)
